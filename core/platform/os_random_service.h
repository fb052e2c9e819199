#pragma once
// The operating system's cryptographic random service, read in blocks so that a large
// run makes few system calls.
#include <array>
#include <cstddef>
#include <cstdint>

#include "random/random_source.h"

namespace leadercore {

class OsRandomService final : public RandomService {
  public:
    bool draw32(std::uint32_t& value) override { return next(value); }
    // The normal draws take their values from the same service: a second, slower device
    // would only add cost, not strength.
    bool device32(std::uint32_t& value) override { return next(value); }

  private:
    static constexpr std::size_t kBlockValues = 4096;

    bool next(std::uint32_t& value) {
        if (position_ == filled_ && !refill()) return false;
        value = block_[position_++];
        return true;
    }
    bool refill();

    std::array<std::uint32_t, kBlockValues> block_{};
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
};

}  // namespace leadercore
