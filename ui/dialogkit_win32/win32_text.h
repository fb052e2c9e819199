#pragma once
// Text between the surface's UTF-16 strings and the platform's wide strings: on Windows
// both are UTF-16 and wchar_t is 16 bits wide, so they only change their element type.
#include <windows.h>

#include <string>
#include <string_view>

namespace dialogkit::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16");

inline std::wstring toWide(std::u16string_view text) {
    return std::wstring(reinterpret_cast<const wchar_t*>(text.data()), text.size());
}

inline std::u16string fromWide(std::wstring_view text) {
    return std::u16string(reinterpret_cast<const char16_t*>(text.data()), text.size());
}

// The whole window text of any window (WM_GETTEXT).
inline std::u16string windowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return fromWide(text);
}

}  // namespace dialogkit::win32
