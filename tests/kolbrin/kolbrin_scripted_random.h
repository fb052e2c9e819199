#pragma once
// The random service of the compact generator's tests: exact scripted values, and a test
// failure when the generation takes one more than it was given. No platform headers, so
// the dialog tests of both backends use it too.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "random_source.h"

namespace kolbrin::testing {

inline constexpr std::uint32_t kMaxValue = 0xFFFFFFFFu;

// The smallest 32-bit value whose scaled draw of `k` gives `index`.
inline std::uint32_t valueFor(std::int64_t index, std::int64_t k) {
    const std::uint64_t numerator = static_cast<std::uint64_t>(index) << 32;
    return static_cast<std::uint32_t>((numerator + static_cast<std::uint64_t>(k) - 1) /
                                      static_cast<std::uint64_t>(k));
}

// Hands out the scripted values in order; an empty optional is a failed draw. Running out
// of script is a test failure: the generation must take exactly the values it is given.
class ScriptedRandom final : public leadercore::RandomService {
  public:
    void push(std::uint32_t value) { script_.emplace_back(value); }
    void pushFailure() { script_.emplace_back(std::nullopt); }
    void pushRepeated(std::uint32_t value, std::size_t times) {
        for (std::size_t i = 0; i < times; ++i) push(value);
    }
    bool draw32(std::uint32_t& value) override {
        ++taken_;
        if (next_ == script_.size()) {
            ADD_FAILURE() << "random value " << taken_ << " was not scripted";
            value = 0;
            return true;
        }
        const std::optional<std::uint32_t> v = script_[next_++];
        if (!v) return false;
        value = *v;
        return true;
    }
    bool device32(std::uint32_t& value) override {
        ADD_FAILURE() << "the compact generator has no normal draw";
        value = 0;
        return false;
    }
    std::size_t taken() const { return taken_; }
    std::size_t left() const { return script_.size() - next_; }

  private:
    std::vector<std::optional<std::uint32_t>> script_;
    std::size_t next_ = 0;
    std::size_t taken_ = 0;
};

}  // namespace kolbrin::testing
