#pragma once
// The ChaCha20 block function (20 rounds), four blocks at a time in vector lanes.
#include <cstdint>

namespace leadercore {

inline constexpr int kChaChaBlocksPerCall = 4;
inline constexpr int kChaChaWordsPerBlock = 16;
inline constexpr int kChaChaWordsPerCall = kChaChaBlocksPerCall * kChaChaWordsPerBlock;

// Four blocks at counters counter..counter+3, interleaved: word i of block b is
// out[4 * i + b].
void chacha20FourBlocks(const std::uint32_t key[8], std::uint32_t counter,
                        const std::uint32_t nonce[3], std::uint32_t out[kChaChaWordsPerCall]);

}  // namespace leadercore
