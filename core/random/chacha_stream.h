#pragma once
// Numbered ChaCha20 streams of one key: stream n is the ChaCha20 key stream with n in the
// first two nonce words and the block counter from 0. The values depend on the key and
// the number alone, the same on every platform, so a run built from them can be replayed.
#include <array>
#include <cstddef>
#include <cstdint>

#include "random/chacha20.h"
#include "random/random_source.h"

namespace leadercore {

// The key of a replayable run: the seed's low and high halves are the first two key
// words, the rest are zero. Anyone who knows the seed knows the stream; it is not secret.
StreamKey streamKeyFromSeed(std::uint64_t seed);

class ChaChaStream final : public RandomService {
  public:
    ChaChaStream(const StreamKey& key, std::uint64_t number) : key_(key) { select(number); }

    // Starts stream `number` of the same key from its beginning.
    void select(std::uint64_t number);

    bool draw32(std::uint32_t& value) override {
        value = next();
        return true;
    }
    bool device32(std::uint32_t& value) override {
        value = next();
        return true;
    }
    std::span<const std::uint32_t> takeReadyValues() override {
        if (position_ == words_.size()) refill();
        const std::span<const std::uint32_t> ready(words_.data() + position_,
                                                   words_.size() - position_);
        position_ = words_.size();
        return ready;
    }

  private:
    std::uint32_t next() {
        if (position_ == words_.size()) refill();
        return words_[position_++];
    }
    void refill();

    StreamKey key_;
    std::array<std::uint32_t, 3> nonce_{};
    std::uint32_t counter_ = 0;
    std::array<std::uint32_t, kChaChaStreamWords> words_{};
    std::size_t position_ = kChaChaStreamWords;
};

}  // namespace leadercore
