#pragma once
// The random service of the compact generator's tests: exact scripted values, and a test
// failure when the generation takes one more than it was given. No platform headers, so
// the dialog tests of both backends use it too.
#include <gtest/gtest.h>

#include <cstdint>

#include "scripted_random.h"

namespace kolbrin::testing {

inline constexpr std::uint32_t kMaxValue = 0xFFFFFFFFu;

// The smallest 32-bit value whose scaled draw of `k` gives `index`.
inline std::uint32_t valueFor(std::int64_t index, std::int64_t k) {
    const std::uint64_t numerator = static_cast<std::uint64_t>(index) << 32;
    return static_cast<std::uint32_t>((numerator + static_cast<std::uint64_t>(k) - 1) /
                                      static_cast<std::uint64_t>(k));
}

// The shared scripted service in its strict mode: running out of script is a test failure,
// so the generation must take exactly the values it is given (and no normal draw at all).
class ScriptedRandom : public ::ScriptedRandom {
  public:
    ScriptedRandom() : ::ScriptedRandom(Mode::Strict) {}
};

}  // namespace kolbrin::testing
