#pragma once
// A whole number as the windows and leadergen read it: blanks or tabs, an optional sign,
// decimal digits, blanks or tabs. "010" is ten; "0x10", "3.5", a lone sign and an empty
// text are no number. Each reader then checks the range it allows.
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace leadercore {

struct ParsedDecimal {
    bool negative;
    std::uint64_t magnitude;

    // The value when it lies in lowest..highest.
    std::optional<std::int64_t> in(std::int64_t lowest, std::int64_t highest) const {
        constexpr auto kMost = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        if (magnitude > (negative ? kMost + 1 : kMost)) return std::nullopt;
        // Through unsigned arithmetic, so that -2^63 comes out without an overflow.
        const auto value = static_cast<std::int64_t>(negative ? 0 - magnitude : magnitude);
        if (value < lowest || value > highest) return std::nullopt;
        return value;
    }
};

// No number when the digits do not fit 64 bits.
template <class Char>
std::optional<ParsedDecimal> parseDecimal(std::basic_string_view<Char> text) {
    const auto isBlank = [](Char c) { return c == Char(' ') || c == Char('\t'); };
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == Char('-') || text[at] == Char('+')))
        negative = text[at++] == Char('-');
    const std::size_t digitsBegin = at;
    std::uint64_t magnitude = 0;
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    for (; at < text.size() && text[at] >= Char('0') && text[at] <= Char('9'); ++at) {
        const auto digit = static_cast<std::uint64_t>(text[at] - Char('0'));
        if (magnitude > (kMost - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (at == digitsBegin) return std::nullopt;
    while (at < text.size() && isBlank(text[at])) ++at;
    if (at != text.size()) return std::nullopt;
    return ParsedDecimal{negative, magnitude};
}

}  // namespace leadercore
