#include "chacha_stream.h"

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
    position_ = words_.size();
}

void ChaChaStream::refill() {
    std::uint32_t lanes[kChaChaWideWords];
    chacha20EightBlocks(key_.data(), counter_, nonce_.data(), lanes);
    counter_ += kChaChaWideBlocks;
    // The block function interleaves its blocks; the stream hands them out one whole block
    // after the other, as ChaCha20's key stream is defined.
    for (int block = 0; block < kChaChaWideBlocks; ++block)
        for (int word = 0; word < kChaChaWordsPerBlock; ++word)
            words_[static_cast<std::size_t>(block * kChaChaWordsPerBlock + word)] =
                lanes[kChaChaWideBlocks * word + block];
    position_ = 0;
}

}  // namespace leadercore
