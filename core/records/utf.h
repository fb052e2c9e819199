#pragma once
// UTF-8 <-> UTF-16 for the edges of the program (terminal, Qt strings stay UTF-16), and the
// one strict UTF-8 decoder every reader of UTF-8 uses. The decoder is constexpr, so texts
// that come from the build configuration are checked while the program is compiled.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace leadercore {

inline constexpr char32_t kLastCodePoint = 0x10FFFF;
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

constexpr bool isSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}
constexpr bool isHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
constexpr bool isLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Decodes the one UTF-8 sequence at text[pos] and moves `pos` past it. False, with `pos`
// unchanged, for anything but a strict sequence: no overlong forms, no surrogates, nothing
// above U+10FFFF, no sequence cut off by the end of the text.
template <class Char>
constexpr bool decodeUtf8At(std::basic_string_view<Char> text, std::size_t& pos,
                            char32_t& codePoint) {
    struct Form {
        unsigned lowestLead;
        unsigned highestLead;
        unsigned leadBits;
        char32_t smallest;
    };
    // Index = number of bytes. Leads C0, C1 and F5..FF can only start overlong or too
    // large sequences.
    constexpr Form kForms[] = {
        {0, 0, 0, 0},
        {0x00, 0x7F, 0x7F, 0},
        {0xC2, 0xDF, 0x1F, 0x80},
        {0xE0, 0xEF, 0x0F, 0x800},
        {0xF0, 0xF4, 0x07, 0x10000},
    };
    if (pos >= text.size()) return false;
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    while (length < std::size(kForms) &&
           !(lead >= kForms[length].lowestLead && lead <= kForms[length].highestLead))
        ++length;
    if (length == std::size(kForms) || text.size() - pos < length) return false;
    char32_t c = lead & kForms[length].leadBits;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if ((next & 0xC0) != 0x80) return false;
        c = (c << 6) | (next & 0x3Fu);
    }
    if (c < kForms[length].smallest || c > kLastCodePoint || isSurrogate(c)) return false;
    codePoint = c;
    pos += length;
    return true;
}

// Hands `put` the UTF-16 units of one code point: one, or a surrogate pair above U+FFFF.
template <class Put>
constexpr void putUtf16(char32_t c, Put put) {
    if (c > 0xFFFF) {
        c -= 0x10000;
        put(static_cast<char16_t>(0xD800 + (c >> 10)));
        put(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        put(static_cast<char16_t>(c));
    }
}

// The code point that starts at text[i]: a surrogate pair as one, any other unit as itself.
char32_t codePointAt(std::u16string_view text, std::size_t i);

std::string toUtf8(std::u16string_view text);
// Invalid sequences become U+FFFD.
std::u16string fromUtf8(std::string_view text);

}  // namespace leadercore
