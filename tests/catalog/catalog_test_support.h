#pragma once
// Small helpers shared by the catalog tests.
#include <cstdint>
#include <string>
#include <string_view>

#include "records/string_catalog.h"

namespace catalog::testing {

// The stored text, or an empty view for a missing number (no stored text is empty).
inline std::u16string_view textAt(const leadercore::StringCatalog& c, std::uint16_t number) {
    const std::u16string_view* text = c.find(number);
    return text ? *text : std::u16string_view{};
}

// UTF-16 to UTF-8, so that failures print readably and configured bytes can be compared.
inline std::string utf8(std::u16string_view in) {
    std::string out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        char32_t cp = in[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < in.size()) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (in[++i] - 0xDC00);
        }
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    return out;
}

}  // namespace catalog::testing
