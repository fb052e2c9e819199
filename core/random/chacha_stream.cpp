/*
 * Selecting a stream sets only nonce, counter and position; the blocks are computed when a draw
 * finds the buffer used up.
 */
#include "random/chacha_stream.h"

namespace leadercore {

namespace {
constexpr int kHalfBits = 32;
}

StreamKey streamKeyFromSeed(std::uint64_t seed) {
    StreamKey key{};
    key[0] = static_cast<std::uint32_t>(seed);
    key[1] = static_cast<std::uint32_t>(seed >> kHalfBits);
    return key;
}

void ChaChaStream::select(std::uint64_t number) {
    nonce_ = {static_cast<std::uint32_t>(number), static_cast<std::uint32_t>(number >> kHalfBits),
              0};
    counter_ = 0;
    // Marks the buffer used up, so the next draw refills instead of reading the previous stream's
    // words.
    position_ = words_.size();
}

void ChaChaStream::refill() {
    chacha20SixteenBlocksInOrder(key_.data(), counter_, nonce_.data(), words_.data());
    counter_ += kChaChaStreamBlocks;
    position_ = 0;
}

}  // namespace leadercore
