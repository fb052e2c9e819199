#pragma once
// The seed box's text: empty (or blanks) for the system's randomness, else a whole number
// from 0 to 2^64-1. The box and the settings store share this one reading, so that a seed
// the box would refuse is never kept between starts.
#include <cstdint>
#include <optional>
#include <string_view>

namespace modpanel {

struct SeedText {
    bool valid = false;
    std::optional<std::uint64_t> seed;  // none: the system's randomness
};

SeedText readSeedText(std::u16string_view text);

}  // namespace modpanel
