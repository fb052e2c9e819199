#pragma once
// The random service the programs use: a ChaCha20 stream keyed and re-keyed from the
// operating system's cryptographic service.
#include "platform/os_random_service.h"
#include "random/chacha_random_service.h"

namespace leadercore {

class SystemRandom final : public RandomService {
  public:
    bool draw32(std::uint32_t& value) override { return stream_.draw32(value); }
    bool device32(std::uint32_t& value) override { return stream_.device32(value); }
    // A fresh key per run, taken from the stream like any other values.
    bool runKey(StreamKey& key) override {
        for (std::uint32_t& word : key)
            if (!stream_.draw32(word)) return false;
        return true;
    }

  private:
    OsRandomService os_;
    ChaChaRandomService stream_{os_};
};

}  // namespace leadercore
