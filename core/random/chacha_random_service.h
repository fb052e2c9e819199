#pragma once
// A ChaCha20 generator seeded from the operating system's service, as the Windows
// service is itself built: the kernel's service costs a system call and a copy per
// block, and a full run takes some fifteen million bytes. After every block of output the
// first 256 bits become the next key and are never handed out (fast key erasure), so a
// value already used cannot be recomputed from the state; fresh seed is mixed in after
// every mebibyte.
#include <array>
#include <cstddef>
#include <cstdint>

#include "random/chacha20.h"
#include "random/random_source.h"

namespace leadercore {

class ChaChaRandomService final : public RandomService {
  public:
    // `seed` supplies the key, and fresh key material now and then.
    explicit ChaChaRandomService(RandomService& seed) : seed_(seed) {}

    bool draw32(std::uint32_t& value) override { return next(value); }
    bool device32(std::uint32_t& value) override { return next(value); }

  private:
    static constexpr int kBatches = 4;  // four calls of four blocks per refill
    static constexpr std::size_t kWordsPerRefill = kBatches * kChaChaWordsPerCall;
    static constexpr std::size_t kKeyWords = 8;
    static constexpr std::size_t kRefillsPerReseed = 1024;  // about one MiB of output

    bool next(std::uint32_t& value) {
        if (position_ == kWordsPerRefill && !refill()) return false;
        value = words_[position_++];
        return true;
    }
    bool refill();
    bool mixInSeed();

    RandomService& seed_;
    std::array<std::uint32_t, kKeyWords> key_{};
    std::array<std::uint32_t, kWordsPerRefill> words_{};
    std::size_t position_ = kWordsPerRefill;
    std::size_t refillsSinceSeed_ = 0;
    bool seeded_ = false;
};

}  // namespace leadercore
