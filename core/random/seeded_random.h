#pragma once
// The random service of a replayable run: every value comes from streams of a key made
// from a 64-bit seed, so the same seed, settings and program version give the same file
// on every platform. Reproducible, and therefore not secret.
#include <cstdint>
#include <limits>

#include "random/chacha_stream.h"

namespace leadercore {

class SeededRandom final : public RandomService {
  public:
    explicit SeededRandom(std::uint64_t seed)
        : key_(streamKeyFromSeed(seed)), inOrder_(key_, kInOrderStream) {}

    // Values asked for one by one (a preview) come from a stream no block of a run uses.
    bool draw32(std::uint32_t& value) override { return inOrder_.draw32(value); }
    bool device32(std::uint32_t& value) override { return inOrder_.device32(value); }
    bool runKey(StreamKey& key) override {
        key = key_;
        return true;
    }

  private:
    static constexpr std::uint64_t kInOrderStream = std::numeric_limits<std::uint64_t>::max();

    StreamKey key_;
    ChaChaStream inOrder_;
};

}  // namespace leadercore
