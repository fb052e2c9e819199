#include "random/chacha_random_service.h"

#include <cstring>

namespace leadercore {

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
        chacha20FourBlocks(key_.data(), static_cast<std::uint32_t>(kChaChaBlocksPerCall * batch),
                           kNonce, words_.data() + kChaChaWordsPerCall * batch);
    std::memcpy(key_.data(), words_.data(), sizeof key_);
    std::memset(words_.data(), 0, sizeof key_);
    position_ = kKeyWords;
    return true;
}

}  // namespace leadercore
