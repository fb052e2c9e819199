// The Win32 measure of a control's text: the dialog's own font made again at the given
// resolution, its base units as the dialog manager computes them, and the system's metrics
// for the parts around the text (check marks, edges, the drop-down arrow) scaled from the
// screen's resolution to it.
#include <windows.h>

#include <algorithm>
#include <string>

#include "dialogkit_win32/test_access.h"
#include "dialogkit_win32/win32_text.h"
#include "text_room.h"

namespace dialogkit::testing {
namespace {

constexpr int kPointsPerInch = 72;
constexpr wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct Measure {
    int unitX = 0;
    int unitY = 0;
    int averageChar = 0;
    int lineHeight = 0;
    int screenDpi = 0;
    std::wstring face;
    int height = 0;
};

int textWidth(HDC dc, const std::wstring& line) {
    SIZE size{};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    return size.cx;
}

// The parts of a control around its text, in screen pixels.
int decoration(ControlKind kind, int averageChar) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            return 4 * GetSystemMetrics(SM_CXEDGE) + 2;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return GetSystemMetrics(SM_CXMENUCHECK) + averageChar / 2 + 2;
        case ControlKind::GroupBox:
            return averageChar + 4;
        case ControlKind::DropDownList:
            return GetSystemMetrics(SM_CXVSCROLL) + 4 * GetSystemMetrics(SM_CXEDGE);
        case ControlKind::ListBox:
            return 4 * GetSystemMetrics(SM_CXEDGE);
        default:
            return 0;
    }
}

// Runs `body` with a device context holding the dialog's font at `dpi`.
template <class Body>
TextRoom withFontAt(Surface& surface, const DialogTemplate& dialog, int dpi, Body body) {
    const HWND window = win32::dialogWindow(surface);
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    font.lfHeight = -MulDiv(dialog.font.pointSize, dpi, kPointsPerInch);
    font.lfWidth = 0;
    const HFONT scaled = CreateFontIndirectW(&font);
    const HDC dc = GetDC(window);
    const HGDIOBJ old = SelectObject(dc, scaled);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    Measure m;
    m.unitX = (textWidth(dc, kAlphabet) / 26 + 1) / 2;
    m.unitY = metrics.tmHeight;
    m.averageChar = metrics.tmAveCharWidth;
    m.lineHeight = metrics.tmHeight;
    m.screenDpi = GetDeviceCaps(dc, LOGPIXELSX);
    const TextRoom room = body(dc, m);
    SelectObject(dc, old);
    ReleaseDC(window, dc);
    DeleteObject(scaled);
    return room;
}

TextRoom measure(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                 std::u16string_view text, int dpi) {
    return withFontAt(surface, dialog, dpi, [&](HDC dc, const Measure& m) {
        std::wstring shown = win32::toWide(text);
        shown.erase(std::remove(shown.begin(), shown.end(), L'&'), shown.end());
        TextRoom room;
        int lines = 0;
        std::size_t start = 0;
        while (start <= shown.size()) {
            const std::size_t end = shown.find(L"\r\n", start);
            const std::wstring line =
                shown.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start);
            room.neededWidth = std::max(room.neededWidth, textWidth(dc, line));
            ++lines;
            if (end == std::wstring::npos) break;
            start = end + 2;
        }
        room.neededWidth += decoration(row.kind, m.averageChar) * dpi / m.screenDpi;
        room.neededHeight = lines * m.lineHeight;
        room.width = MulDiv(row.rect.width, m.unitX, 4);
        room.height = MulDiv(row.rect.height, m.unitY, 8);
        if (row.kind == ControlKind::DropDownList)
            room.height = std::max(room.height, m.lineHeight);
        return room;
    });
}

}  // namespace

TextRoom captionRoom(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                     std::u16string_view text, int dpi) {
    return measure(surface, dialog, row, text, dpi);
}

TextRoom tabsRoom(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                  std::span<const std::u16string> captions, int dpi) {
    return withFontAt(surface, dialog, dpi, [&](HDC dc, const Measure& m) {
        // A tab is its text between the control's padding, and never narrower than the
        // control's smallest tab.
        constexpr int kTabPadding = 6;
        constexpr int kSmallestTab = 54;
        TextRoom room;
        for (const std::u16string& caption : captions) {
            const int text =
                textWidth(dc, win32::toWide(caption)) + 2 * kTabPadding * dpi / m.screenDpi;
            room.neededWidth += std::max(text, kSmallestTab * dpi / m.screenDpi);
        }
        room.neededHeight = m.lineHeight;
        room.width = MulDiv(row.rect.width, m.unitX, 4);
        room.height = MulDiv(row.rect.height, m.unitY, 8);
        return room;
    });
}

}  // namespace dialogkit::testing
