#pragma once
// The ChaCha20 block function (20 rounds), several blocks at a time in vector lanes.
#include <cstdint>

namespace leadercore {

inline constexpr int kChaChaBlocksPerCall = 4;
inline constexpr int kChaChaWordsPerBlock = 16;
inline constexpr int kChaChaWordsPerCall = kChaChaBlocksPerCall * kChaChaWordsPerBlock;
inline constexpr int kChaChaWideBlocks = 8;
inline constexpr int kChaChaWideWords = kChaChaWideBlocks * kChaChaWordsPerBlock;
inline constexpr int kChaChaStreamBlocks = 2 * kChaChaWideBlocks;
inline constexpr int kChaChaStreamWords = kChaChaStreamBlocks * kChaChaWordsPerBlock;

// Four blocks at counters counter..counter+3, interleaved: word i of block b is
// out[4 * i + b].
void chacha20FourBlocks(const std::uint32_t key[8], std::uint32_t counter,
                        const std::uint32_t nonce[3], std::uint32_t out[kChaChaWordsPerCall]);

// Eight blocks at counters counter..counter+7, interleaved: word i of block b is
// out[8 * i + b]. In one pass of eight lanes where the processor has them, the same
// words as two calls of four blocks.
void chacha20EightBlocks(const std::uint32_t key[8], std::uint32_t counter,
                         const std::uint32_t nonce[3], std::uint32_t out[kChaChaWideWords]);

// The same eight blocks one whole block after the other (word i of block b is
// out[16 * b + i]), as ChaCha20's key stream is defined.
void chacha20EightBlocksInOrder(const std::uint32_t key[8], std::uint32_t counter,
                                const std::uint32_t nonce[3], std::uint32_t out[kChaChaWideWords]);

// Sixteen blocks in order, the same words as two calls of eight in order: in one pass of
// sixteen lanes where the processor has them.
void chacha20SixteenBlocksInOrder(const std::uint32_t key[8], std::uint32_t counter,
                                  const std::uint32_t nonce[3],
                                  std::uint32_t out[kChaChaStreamWords]);

}  // namespace leadercore
