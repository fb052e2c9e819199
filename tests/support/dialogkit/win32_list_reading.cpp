// The Win32 list box as the user sees it: the list's own scroll bar, and the text of the
// tip control once the pointer has moved over the list.
#include <windows.h>

#include "dialogkit_win32/test_access.h"
#include "list_reading.h"
#include "win32_input.h"

namespace dialogkit::testing {
namespace {

// A point this far inside the list's edges lies on a row's text, or below a short list's
// last row.
constexpr int kInsideTheEdge = 2;

}  // namespace

bool scrollsSideways(Surface& surface, int id) {
    SCROLLINFO bar{};
    bar.cbSize = sizeof bar;
    bar.fMask = SIF_RANGE | SIF_PAGE;
    if (!GetScrollInfo(win32::controlWindow(surface, id), SB_HORZ, &bar)) return false;
    return bar.nMax - bar.nMin + 1 > static_cast<int>(bar.nPage);
}

std::u16string tipOverRow(Surface& surface, int id, int row) {
    const HWND list = win32::controlWindow(surface, id);
    POINT at{};
    if (row == kBelowTheRows) {
        RECT client{};
        GetClientRect(list, &client);
        at = {client.left + kInsideTheEdge, client.bottom - kInsideTheEdge};
    } else {
        RECT item{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        at = {item.left + kInsideTheEdge, (item.top + item.bottom) / 2};
    }
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
    settle();
    return surface.toolTip(id);
}

}  // namespace dialogkit::testing
