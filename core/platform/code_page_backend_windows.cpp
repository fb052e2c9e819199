#include <windows.h>

#include "platform/code_page_backend.h"

namespace leadercore::platform {

namespace {
constexpr UINT kWesternCodePage = 1252;
constexpr UINT kSimplifiedChineseCodePage = 936;
constexpr unsigned kLatin1Last = 0xFF;

UINT windowsCodePage(CodePage page) {
    return page == CodePage::Cp936 ? kSimplifiedChineseCodePage : kWesternCodePage;
}
}  // namespace

// WideCharToMultiByte needs no open converter, so handle_ stays empty here.
CharConverter::CharConverter(CodePage page) : page_(page) {}

CharConverter::~CharConverter() = default;

int CharConverter::convert(char16_t c, unsigned char* out) {
    if (c >= 0xD800 && c <= 0xDFFF) return 0;  // no supported code page holds a lone surrogate
    if (page_ == CodePage::Latin1) {
        if (c > kLatin1Last) return 0;
        out[0] = static_cast<unsigned char>(c);
        return 1;
    }
    const wchar_t wide = static_cast<wchar_t>(c);
    // Without WC_NO_BEST_FIT_CHARS Windows writes a look-alike ("e" for an unknown accented
    // letter), and without the used-default check a "?": both would corrupt a name.
    BOOL usedDefault = FALSE;
    const int length =
        WideCharToMultiByte(windowsCodePage(page_), WC_NO_BEST_FIT_CHARS, &wide, 1,
                            reinterpret_cast<char*>(out), kMaxBytes, nullptr, &usedDefault);
    if (length <= 0 || usedDefault) return 0;
    return length;
}

}  // namespace leadercore::platform
