#include "chacha_random_service.h"

#include <cstring>

namespace leadercore {

namespace {

// Four lanes, one per block; GCC turns these into SSE2 or AVX instructions.
typedef std::uint32_t Lanes __attribute__((vector_size(16)));

inline Lanes rotate(Lanes v, int bits) {
    return (v << bits) | (v >> (32 - bits));
}

inline void quarterRound(Lanes& a, Lanes& b, Lanes& c, Lanes& d) {
    a += b;
    d ^= a;
    d = rotate(d, 16);
    c += d;
    b ^= c;
    b = rotate(b, 12);
    a += b;
    d ^= a;
    d = rotate(d, 8);
    c += d;
    b ^= c;
    b = rotate(b, 7);
}

constexpr std::uint32_t kConstants[4] = {0x61707865u, 0x3320646eu, 0x79622d32u, 0x6b206574u};

}  // namespace

void chacha20FourBlocks(const std::uint32_t key[8], std::uint32_t counter,
                        const std::uint32_t nonce[3], std::uint32_t out[64]) {
    Lanes initial[16];
    for (int i = 0; i < 4; ++i) initial[i] = Lanes{} + kConstants[i];
    for (int i = 0; i < 8; ++i) initial[4 + i] = Lanes{} + key[i];
    initial[12] = Lanes{counter, counter + 1, counter + 2, counter + 3};
    for (int i = 0; i < 3; ++i) initial[13 + i] = Lanes{} + nonce[i];

    Lanes x[16];
    std::memcpy(x, initial, sizeof x);
    for (int round = 0; round < 10; ++round) {
        quarterRound(x[0], x[4], x[8], x[12]);
        quarterRound(x[1], x[5], x[9], x[13]);
        quarterRound(x[2], x[6], x[10], x[14]);
        quarterRound(x[3], x[7], x[11], x[15]);
        quarterRound(x[0], x[5], x[10], x[15]);
        quarterRound(x[1], x[6], x[11], x[12]);
        quarterRound(x[2], x[7], x[8], x[13]);
        quarterRound(x[3], x[4], x[9], x[14]);
    }
    for (int i = 0; i < 16; ++i) {
        const Lanes word = x[i] + initial[i];
        std::memcpy(out + 4 * i, &word, sizeof word);
    }
}

bool ChaChaRandomService::mixInSeed() {
    std::array<std::uint32_t, kKeyWords> fresh{};
    for (std::uint32_t& word : fresh)
        if (!seed_.draw32(word)) return false;
    for (std::size_t i = 0; i < kKeyWords; ++i) key_[i] ^= fresh[i];
    seeded_ = true;
    refillsSinceSeed_ = 0;
    return true;
}

bool ChaChaRandomService::refill() {
    // Without a first seed nothing may come out; a later reseed that fails leaves a key
    // that is still secret, so the stream goes on and the reseed is tried again.
    if ((!seeded_ || refillsSinceSeed_ >= kRefillsPerReseed) && !mixInSeed() && !seeded_)
        return false;
    ++refillsSinceSeed_;
    static constexpr std::uint32_t kNonce[3] = {0, 0, 0};  // each key is used for one refill only
    for (int batch = 0; batch < kBatches; ++batch)
        chacha20FourBlocks(key_.data(), static_cast<std::uint32_t>(4 * batch), kNonce,
                           words_.data() + 64 * batch);
    std::memcpy(key_.data(), words_.data(), sizeof key_);
    std::memset(words_.data(), 0, sizeof key_);
    position_ = kKeyWords;
    return true;
}

}  // namespace leadercore
