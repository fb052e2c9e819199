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

#include "random_source.h"

namespace leadercore {

// Four ChaCha20 blocks (20 rounds) at counters counter..counter+3, interleaved: word i of
// block b is out[4 * i + b].
void chacha20FourBlocks(const std::uint32_t key[8], std::uint32_t counter,
                        const std::uint32_t nonce[3], std::uint32_t out[64]);

class ChaChaRandomService final : public RandomService {
  public:
    // `seed` supplies the key, and fresh key material now and then.
    explicit ChaChaRandomService(RandomService& seed) : seed_(seed) {}

    bool draw32(std::uint32_t& value) override { return next(value); }
    bool device32(std::uint32_t& value) override { return next(value); }

  private:
    static constexpr int kBatches = 4;  // four calls of four blocks per refill
    static constexpr std::size_t kWordsPerRefill = kBatches * 64;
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
