/*
 * Computes ChaCha20 key stream several blocks at once by keeping each of the sixteen state words
 * in a vector, one block to a lane. One template serves both widths. The eight-block call makes a
 * single wide pass where the processor has AVX2 and two four-lane passes elsewhere, with the same
 * output layout either way. No cipher state is kept between calls, so the caller must advance the
 * counter itself.
 */
#include "chacha20.h"

#include <cstring>

namespace leadercore {

namespace {

// One lane per block; GCC turns these into SSE2, AVX2 or NEON instructions.
typedef std::uint32_t Lanes4 __attribute__((vector_size(16)));
typedef std::uint32_t Lanes8 __attribute__((vector_size(32)));

// Bits must lie between 1 and 31, since a shift by 32 is undefined. A lane holding 0x12345678
// rotated by 8 becomes 0x34567812.
template <class Lanes, int Bits>
__attribute__((always_inline)) inline void rotate(Lanes& v) {
    v = (v << Bits) | (v >> (32 - Bits));
}

template <class Lanes>
__attribute__((always_inline)) inline void quarterRound(Lanes& a, Lanes& b, Lanes& c, Lanes& d) {
    a += b;
    d ^= a;
    rotate<Lanes, 16>(d);
    c += d;
    b ^= c;
    rotate<Lanes, 12>(b);
    a += b;
    d ^= a;
    rotate<Lanes, 8>(d);
    c += d;
    b ^= c;
    rotate<Lanes, 7>(b);
}

constexpr std::uint32_t kConstants[4] = {0x61707865u, 0x3320646eu, 0x79622d32u, 0x6b206574u};

template <class Lanes>
__attribute__((always_inline)) inline void blocks(const std::uint32_t key[8], std::uint32_t counter,
                                                  const std::uint32_t nonce[3],
                                                  std::uint32_t* out) {
    constexpr int kLanes = sizeof(Lanes) / sizeof(std::uint32_t);
    Lanes initial[16];
    for (int i = 0; i < 4; ++i) initial[i] = Lanes{} + kConstants[i];
    for (int i = 0; i < 8; ++i) initial[4 + i] = Lanes{} + key[i];
    // Only the counter differs between lanes: from counter 8, four lanes take 8 to 11. Past
    // 0xFFFFFFFF it wraps to 0 without a carry into the nonce.
    for (int lane = 0; lane < kLanes; ++lane)
        initial[12][lane] = counter + static_cast<std::uint32_t>(lane);
    for (int i = 0; i < 3; ++i) initial[13 + i] = Lanes{} + nonce[i];

    Lanes x[16];
    std::memcpy(x, initial, sizeof x);
    // Each pass is two rounds, first the columns and then the diagonals, so ten passes make
    // twenty.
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
    // Without this addition the rounds could be run backwards from the output to the key.
    for (int i = 0; i < 16; ++i) {
        const Lanes word = x[i] + initial[i];
        // Copied with memcpy because out need not be aligned for a vector. With eight lanes, word
        // 2 of block 5 lands at out[21].
        std::memcpy(out + kLanes * i, &word, sizeof word);
    }
}

// Eight lanes in one pass need AVX2, which not every x86-64 processor has, so the choice is
// made when the program runs. Not on Windows: GCC there cannot align the stack for the
// 32-byte values this function spills.
#if defined(__x86_64__) && !defined(_WIN32)
#define LEADERS_CHACHA_AVX2 1
// The forced inlining compiles the template's body for AVX2 here alone. Call this only after
// hasAvx2() has returned true, or the processor may meet an instruction it lacks.
__attribute__((target("avx2"))) void eightBlocksAvx2(const std::uint32_t key[8],
                                                     std::uint32_t counter,
                                                     const std::uint32_t nonce[3],
                                                     std::uint32_t* out) {
    blocks<Lanes8>(key, counter, nonce, out);
}

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

}  // namespace

void chacha20FourBlocks(const std::uint32_t key[8], std::uint32_t counter,
                        const std::uint32_t nonce[3], std::uint32_t out[kChaChaWordsPerCall]) {
    blocks<Lanes4>(key, counter, nonce, out);
}

void chacha20EightBlocks(const std::uint32_t key[8], std::uint32_t counter,
                         const std::uint32_t nonce[3], std::uint32_t out[kChaChaWideWords]) {
#ifdef LEADERS_CHACHA_AVX2
    if (hasAvx2()) {
        eightBlocksAvx2(key, counter, nonce, out);
        return;
    }
#endif
    // Two passes of four lanes, their words put where the eight lanes would have them.
    std::uint32_t half[kChaChaWordsPerCall];
    for (int pass = 0; pass < 2; ++pass) {
        chacha20FourBlocks(key, counter + static_cast<std::uint32_t>(kChaChaBlocksPerCall * pass),
                           nonce, half);
        // For word 2 of the second pass, half[8..11] goes to out[20..23].
        for (int word = 0; word < kChaChaWordsPerBlock; ++word)
            std::memcpy(out + kChaChaWideBlocks * word + kChaChaBlocksPerCall * pass,
                        half + kChaChaBlocksPerCall * word,
                        kChaChaBlocksPerCall * sizeof(std::uint32_t));
    }
}

}  // namespace leadercore
