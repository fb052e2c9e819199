/*
 * Turns single UTF-16 units into code page bytes: Latin-1 by a range check alone, other pages
 * through one iconv descriptor that lives as long as the converter.
 */
#include <iconv.h>

#include "platform/code_page_backend.h"

namespace leadercore::platform {

namespace {
const char* iconvName(CodePage page) {
    switch (page) {
        case CodePage::Latin1:
            return "ISO-8859-1";
        case CodePage::Windows1252:
            return "CP1252";
        case CodePage::Cp936:
            return "CP936";
    }
    return "ISO-8859-1";
}
}  // namespace

CharConverter::CharConverter(CodePage page) : page_(page) {
    if (page_ == CodePage::Latin1) return;  // an identity map needs no converter
    iconv_t cd = iconv_open(iconvName(page_), "UTF-16LE");
    // iconv_open reports failure as -1, not null; handle_ then stays null and convert returns 0
    // for every character.
    if (cd != reinterpret_cast<iconv_t>(-1)) handle_ = cd;
}

CharConverter::~CharConverter() {
    if (handle_) iconv_close(static_cast<iconv_t>(handle_));
}

int CharConverter::convert(char16_t c, unsigned char* out) {
    if (c >= 0xD800 && c <= 0xDFFF) return 0;  // no supported code page holds a lone surrogate
    if (page_ == CodePage::Latin1) {
        if (c > 0xFF) return 0;
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    if (!handle_) return 0;
    auto cd = static_cast<iconv_t>(handle_);
    // Low byte first on any host, to match UTF-16LE: U+4E2D goes in as 2D 4E.
    char in[2] = {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    char* inPtr = in;
    std::size_t inLeft = sizeof(in);
    char* outPtr = reinterpret_cast<char*>(out);
    std::size_t outLeft = kMaxBytes;
    // Resets the reused descriptor, so no state from an earlier call carries over.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0)
        return 0;
    // outLeft counts down from 8: a two-byte character leaves 6, giving 2.
    return static_cast<int>(kMaxBytes - outLeft);
}

}  // namespace leadercore::platform
