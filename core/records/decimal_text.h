#pragma once
// A whole number as the programs write it in texts: decimal digits, a minus sign when
// negative, no padding, the same in every locale.
#include <charconv>
#include <cstdint>
#include <string>

namespace leadercore {

inline std::u16string decimalText(std::int64_t value) {
    char digits[24];  // the longest int64 with its sign
    const char* const begin = digits;
    const char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::u16string(begin, end);
}

}  // namespace leadercore
