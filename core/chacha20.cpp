#include "chacha20.h"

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
                        const std::uint32_t nonce[3], std::uint32_t out[kChaChaWordsPerCall]) {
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

}  // namespace leadercore
