#pragma once
// Whether a text holds a word left in Chinese: a CJK sign or ideograph, or a full-width form.
// English texts of ours must hold none.
#include <algorithm>
#include <string>
#include <string_view>

#include "records/utf.h"

inline bool holdsChinese(std::u16string_view text) {
    return std::any_of(text.begin(), text.end(), [](char16_t c) {
        const bool cjk = c >= 0x3000 && c <= 0x9FFF;        // punctuation and ideographs
        const bool fullWidth = c >= 0xFF00 && c <= 0xFFEF;  // full-width forms
        return cjk || fullWidth;
    });
}

// The same for a UTF-8 text.
inline bool holdsChinese(const std::string& text) {
    return holdsChinese(leadercore::fromUtf8(text));
}
