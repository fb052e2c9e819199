#pragma once
// A random service that repeats a fixed list of values, so pictures of the windows show
// the same leader on every run.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "random/random_source.h"

namespace dialogkit::testing {

class CyclingRandom final : public leadercore::RandomService {
  public:
    explicit CyclingRandom(std::vector<std::uint32_t> values) : values_(std::move(values)) {}
    bool draw32(std::uint32_t& value) override {
        value = values_[next_++ % values_.size()];
        return true;
    }
    bool device32(std::uint32_t& value) override { return draw32(value); }

  private:
    std::vector<std::uint32_t> values_;
    std::size_t next_ = 0;
};

}  // namespace dialogkit::testing
