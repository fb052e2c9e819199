#include "random/chacha20.h"

#include <cstring>

namespace leadercore {

namespace {

// One lane per block; GCC turns these into SSE2, AVX2 or NEON instructions.
typedef std::uint32_t Lanes4 __attribute__((vector_size(16)));
typedef std::uint32_t Lanes8 __attribute__((vector_size(32)));
typedef std::uint32_t Lanes16 __attribute__((vector_size(64)));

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

// Word i of block b: out[lanes * i + b] when interleaved, out[16 * b + i] block by block.
enum class WordOrder { Interleaved, BlockByBlock };

// Eight rows of eight lanes turned into eight columns (row r, lane b goes to out[16 * b +
// r]) in three rounds of pairwise shuffles: 32-bit, 64-bit and 128-bit halves.
__attribute__((always_inline)) inline void storeColumns(const Lanes8 rows[8], std::uint32_t* out) {
    Lanes8 pairs[8];
    for (int r = 0; r < 8; r += 2) {
        pairs[r] = __builtin_shuffle(rows[r], rows[r + 1], Lanes8{0, 8, 1, 9, 4, 12, 5, 13});
        pairs[r + 1] = __builtin_shuffle(rows[r], rows[r + 1], Lanes8{2, 10, 3, 11, 6, 14, 7, 15});
    }
    Lanes8 quads[8];
    for (int half = 0; half < 8; half += 4)
        for (int j = 0; j < 2; ++j) {
            const Lanes8& low = pairs[half + j];
            const Lanes8& high = pairs[half + 2 + j];
            quads[half + 2 * j] = __builtin_shuffle(low, high, Lanes8{0, 1, 8, 9, 4, 5, 12, 13});
            quads[half + 2 * j + 1] =
                __builtin_shuffle(low, high, Lanes8{2, 3, 10, 11, 6, 7, 14, 15});
        }
    // quads[k] holds lanes k and k + 4 of rows 0-3, quads[4 + k] the same of rows 4-7.
    for (int k = 0; k < 4; ++k) {
        const Lanes8 first =
            __builtin_shuffle(quads[k], quads[4 + k], Lanes8{0, 1, 2, 3, 8, 9, 10, 11});
        const Lanes8 second =
            __builtin_shuffle(quads[k], quads[4 + k], Lanes8{4, 5, 6, 7, 12, 13, 14, 15});
        std::memcpy(out + kChaChaWordsPerBlock * k, &first, sizeof first);
        std::memcpy(out + kChaChaWordsPerBlock * (k + 4), &second, sizeof second);
    }
}

template <class Lanes, WordOrder Order = WordOrder::Interleaved>
__attribute__((always_inline)) inline void blocks(const std::uint32_t key[8], std::uint32_t counter,
                                                  const std::uint32_t nonce[3],
                                                  std::uint32_t* out) {
    constexpr int kLanes = sizeof(Lanes) / sizeof(std::uint32_t);
    Lanes initial[16];
    for (int i = 0; i < 4; ++i) initial[i] = Lanes{} + kConstants[i];
    for (int i = 0; i < 8; ++i) initial[4 + i] = Lanes{} + key[i];
    for (int lane = 0; lane < kLanes; ++lane)
        initial[12][lane] = counter + static_cast<std::uint32_t>(lane);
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
    for (int i = 0; i < 16; ++i) x[i] += initial[i];
    if constexpr (Order == WordOrder::BlockByBlock && kLanes == 16) {
        // Lanes 0-7 are blocks 0-7, lanes 8-15 the eight after them.
        for (int half = 0; half < 2; ++half) {
            Lanes8 rows[16];
            for (int i = 0; i < 16; ++i)
                std::memcpy(&rows[i], reinterpret_cast<const char*>(&x[i]) + sizeof(Lanes8) * half,
                            sizeof(Lanes8));
            std::uint32_t* blocks = out + kChaChaWideWords * half;
            storeColumns(rows, blocks);
            storeColumns(rows + 8, blocks + 8);
        }
    } else if constexpr (Order == WordOrder::BlockByBlock) {
        static_assert(kLanes == 8, "columns are stored eight lanes at a time");
        storeColumns(x, out);
        storeColumns(x + 8, out + 8);
    } else {
        for (int i = 0; i < 16; ++i) std::memcpy(out + kLanes * i, &x[i], sizeof x[i]);
    }
}

// Eight lanes in one pass need AVX2, which not every x86-64 processor has, so the choice is
// made when the program runs. Not on Windows: GCC there cannot align the stack for the
// 32-byte values this function spills.
#if defined(__x86_64__) && !defined(_WIN32)
#define LEADERS_CHACHA_AVX2 1
template <WordOrder Order>
__attribute__((target("avx2"))) void eightBlocksAvx2(const std::uint32_t key[8],
                                                     std::uint32_t counter,
                                                     const std::uint32_t nonce[3],
                                                     std::uint32_t* out) {
    blocks<Lanes8, Order>(key, counter, nonce, out);
}

// The same eight lanes where AVX-512VL is there too: its rotate is one instruction where
// AVX2 needs two shifts and an or, and its 32 vector registers hold the whole state, so
// nothing is spilled between the rounds.
template <WordOrder Order>
__attribute__((target("avx2,avx512f,avx512vl"))) void eightBlocksAvx512(
    const std::uint32_t key[8], std::uint32_t counter, const std::uint32_t nonce[3],
    std::uint32_t* out) {
    blocks<Lanes8, Order>(key, counter, nonce, out);
}

// Sixteen lanes in the 512-bit registers: twice the blocks per instruction on processors
// whose units are that wide, as many on those that split them.
__attribute__((target("avx2,avx512f,avx512vl"))) void sixteenBlocksAvx512(
    const std::uint32_t key[8], std::uint32_t counter, const std::uint32_t nonce[3],
    std::uint32_t* out) {
    blocks<Lanes16, WordOrder::BlockByBlock>(key, counter, nonce, out);
}

bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

bool hasAvx512() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
    return has;
}

// The fastest eight-lane pass this processor has; false where it has none.
template <WordOrder Order>
bool eightBlocksInOnePass(const std::uint32_t key[8], std::uint32_t counter,
                          const std::uint32_t nonce[3], std::uint32_t* out) {
    if (hasAvx512()) {
        eightBlocksAvx512<Order>(key, counter, nonce, out);
        return true;
    }
    if (hasAvx2()) {
        eightBlocksAvx2<Order>(key, counter, nonce, out);
        return true;
    }
    return false;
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
    if (eightBlocksInOnePass<WordOrder::Interleaved>(key, counter, nonce, out)) return;
#endif
    // Two passes of four lanes, their words put where the eight lanes would have them.
    std::uint32_t half[kChaChaWordsPerCall];
    for (int pass = 0; pass < 2; ++pass) {
        chacha20FourBlocks(key, counter + static_cast<std::uint32_t>(kChaChaBlocksPerCall * pass),
                           nonce, half);
        for (int word = 0; word < kChaChaWordsPerBlock; ++word)
            std::memcpy(out + kChaChaWideBlocks * word + kChaChaBlocksPerCall * pass,
                        half + kChaChaBlocksPerCall * word,
                        kChaChaBlocksPerCall * sizeof(std::uint32_t));
    }
}

void chacha20EightBlocksInOrder(const std::uint32_t key[8], std::uint32_t counter,
                                const std::uint32_t nonce[3], std::uint32_t out[kChaChaWideWords]) {
#ifdef LEADERS_CHACHA_AVX2
    if (eightBlocksInOnePass<WordOrder::BlockByBlock>(key, counter, nonce, out)) return;
#endif
    std::uint32_t lanes[kChaChaWideWords];
    chacha20EightBlocks(key, counter, nonce, lanes);
    for (int block = 0; block < kChaChaWideBlocks; ++block)
        for (int word = 0; word < kChaChaWordsPerBlock; ++word)
            out[block * kChaChaWordsPerBlock + word] = lanes[kChaChaWideBlocks * word + block];
}

void chacha20SixteenBlocksInOrder(const std::uint32_t key[8], std::uint32_t counter,
                                  const std::uint32_t nonce[3],
                                  std::uint32_t out[kChaChaStreamWords]) {
#ifdef LEADERS_CHACHA_AVX2
    if (hasAvx512()) {
        sixteenBlocksAvx512(key, counter, nonce, out);
        return;
    }
#endif
    chacha20EightBlocksInOrder(key, counter, nonce, out);
    chacha20EightBlocksInOrder(key, counter + static_cast<std::uint32_t>(kChaChaWideBlocks), nonce,
                               out + kChaChaWideWords);
}

}  // namespace leadercore
