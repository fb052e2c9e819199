#pragma once
// Compile-time UTF-8 to UTF-16 conversion for the texts that come from the build
// configuration. A malformed value stops the build instead of reaching an About box.
#include <array>
#include <cstddef>
#include <string_view>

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
        const unsigned lead = in[i];
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            throw "configured text is not valid UTF-8";
        }
        if (in.size() - i <= static_cast<std::size_t>(extra)) {
            throw "configured text ends inside a UTF-8 sequence";
        }
        for (int k = 1; k <= extra; ++k) {
            const unsigned next = in[i + k];
            if ((next & 0xC0) != 0x80) throw "configured text is not valid UTF-8";
            cp = (cp << 6) | (next & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            throw "configured text is not valid UTF-8";
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(static_cast<char16_t>(0xD800 + (cp >> 10)));
            put(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            put(static_cast<char16_t>(cp));
        }
        i += static_cast<std::size_t>(extra) + 1;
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
