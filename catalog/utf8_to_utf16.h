#pragma once
// Compile-time UTF-8 to UTF-16 conversion for the texts that come from the build
// configuration. A malformed value stops the build instead of reaching an About box.
#include <array>
#include <cstddef>
#include <string_view>

#include "records/utf.h"

namespace catalog::texts {

// Decodes `in`; writes the UTF-16 units to `out` when it is not null and returns their
// number. Throwing during constant evaluation turns bad input into a compile error.
constexpr std::size_t decodeUtf8(std::u8string_view in, char16_t* out) {
    std::size_t written = 0;
    auto put = [&](char16_t unit) {
        if (out) out[written] = unit;
        ++written;
    };
    for (std::size_t i = 0; i < in.size();) {
        char32_t c = 0;
        if (!leadercore::decodeUtf8At(in, i, c)) throw "configured text is not valid UTF-8";
        leadercore::putUtf16(c, put);
    }
    return written;
}

// `Utf8` is a zero-terminated array of UTF-8 bytes; the terminator is not part of the text.
template <std::size_t N>
constexpr std::u8string_view utf8View(const char8_t (&Utf8)[N]) {
    return {Utf8, N - 1};
}

template <std::size_t Units>
constexpr std::array<char16_t, Units> toUtf16(std::u8string_view in) {
    std::array<char16_t, Units> out{};
    decodeUtf8(in, out.data());
    return out;
}

}  // namespace catalog::texts
