/*
 * Converts between UTF-16 and UTF-8 without ever reporting failure: what cannot be decoded becomes
 * U+FFFD and the loop goes on. Both directions pass through whole code points, read by codePointAt
 * one way and by decodeUtf8At the other.
 */
#include "records/utf.h"

namespace leadercore {

char32_t codePointAt(std::u16string_view text, std::size_t i) {
    const char32_t c = text[i];
    // Each half of a pair carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An
    // unpaired half falls through and is returned as it is.
    if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1]))
        return 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
    return c;
}

std::string toUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = codePointAt(text, i);
        // Only a pair yields a value above 0xFFFF, so its second unit is skipped here; a surrogate
        // still seen below that is unpaired and has no UTF-8 form.
        if (c > 0xFFFF)
            ++i;
        else if (isSurrogate(c))
            c = kReplacementCharacter;
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

std::u16string fromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    auto put = [&out](char16_t unit) { out.push_back(unit); };
    for (std::size_t pos = 0; pos < text.size();) {
        char32_t c = 0;
        if (decodeUtf8At(text, pos, c)) {
            putUtf16(c, put);
        } else {
            out.push_back(static_cast<char16_t>(kReplacementCharacter));
            // A failed decode leaves pos where it was, so without this step the loop would never
            // end. Going on by one byte gives a cut-off E2 82 two replacement characters.
            ++pos;
        }
    }
    return out;
}

}  // namespace leadercore
