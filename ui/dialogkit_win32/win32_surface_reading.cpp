// What assistive tools and readers of a long text get: the names labels give the controls
// that show no caption, the announcement of a static text's news, whether a static text
// wraps, and list boxes whose items are wider than they are.
#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <algorithm>

#include "dialogkit/control_family.h"
#include "dialogkit/control_names.h"
#include "dialogkit_win32/win32_surface.h"
#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {
namespace {

// Room on both sides of an item's text, as the list box draws it, in pixels.
constexpr int kItemTextMargin = 4;

bool isButton(ControlKind kind) {
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// While a box without a caption handles a message of its own (painting, a click, a change
// of its check), a request for its text finds none: a themed button draws the text of a
// bitmap button, which would show the name beside the box. Requests from outside, a screen
// reader's among them, get the name.
LRESULT CALLBACK nameUnshown(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR busy) {
    int& depth = *reinterpret_cast<int*>(busy);
    switch (message) {
        case WM_GETTEXT:
            if (depth == 0) break;
            if (wParam > 0) reinterpret_cast<wchar_t*>(lParam)[0] = L'\0';
            return 0;
        case WM_GETTEXTLENGTH:
            if (depth == 0) break;
            return 0;
        case WM_GETOBJECT:
        case WM_SETTEXT:
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, &nameUnshown, 0);
            delete &depth;
            break;
        default: {
            ++depth;
            const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
            --depth;
            return result;
        }
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// An edit, list or slider is named by the platform itself from the label right before it
// in the tab order. A check box or option is named by its own text: one without a caption
// takes the label's text as a bitmap button, which its own painting does not find.
void Win32Surface::nameBy(int label, int named) {
    Win32Control& from = controls_.at(label);
    from.named = named;
    Win32Control& to = controls_.at(named);
    if (!isButton(to.kind)) return;
    to.textIsName = true;
    SetWindowLongW(to.window, GWL_STYLE, GetWindowLongW(to.window, GWL_STYLE) | BS_BITMAP);
    SetWindowTextW(
        to.window,
        toWide(nameFromCaption(windowText(from.window), (from.flags & kNoPrefix) == 0)).c_str());
    SetWindowSubclass(to.window, &nameUnshown, 0, reinterpret_cast<DWORD_PTR>(new int(0)));
}

void Win32Surface::staticTextShown(const Win32Control& c, std::u16string_view before,
                                   std::u16string_view text) {
    if (c.named != kNoId) {
        const Win32Control& named = controls_.at(c.named);
        if (named.textIsName) {
            SetWindowTextW(named.window,
                           toWide(nameFromCaption(text, (c.flags & kNoPrefix) == 0)).c_str());
        }
    }
    // The system tells of the new window text itself; a screen reader speaks a static
    // text's news when its value changes.
    if ((c.flags & kAnnounced) && before != text)
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, c.window, OBJID_CLIENT, CHILDID_SELF);
}

void Win32Surface::setWordWrap(int id, bool wrap) {
    const Win32Control& c = controls_.in(id, kStaticText);
    const LONG style = GetWindowLongW(c.window, GWL_STYLE);
    const LONG type = wrap ? SS_LEFT : SS_LEFTNOWORDWRAP;
    if ((style & SS_TYPEMASK) == type) return;
    SetWindowLongW(c.window, GWL_STYLE, (style & ~LONG{SS_TYPEMASK}) | type);
    InvalidateRect(c.window, nullptr, TRUE);
}

void Win32Surface::fitListExtent(int id) const {
    const Win32Control& c = controls_.at(id);
    if ((c.flags & kHScroll) == 0) return;
    HDC dc = GetDC(c.window);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(c.window, WM_GETFONT, 0, 0)));
    int widest = 0;
    const auto count = static_cast<int>(SendMessageW(c.window, LB_GETCOUNT, 0, 0));
    for (int item = 0; item < count; ++item) {
        const std::wstring text = toWide(itemText(id, item));
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(dc, previous);
    ReleaseDC(c.window, dc);
    SendMessageW(c.window, LB_SETHORIZONTALEXTENT,
                 static_cast<WPARAM>(widest > 0 ? widest + 2 * kItemTextMargin : 0), 0);
}

void Win32Surface::showItemTip(int id, int item) {
    const Win32Control& c = controls_.at(id);
    int& shown = tippedItem_.try_emplace(id, -1).first->second;
    if (item == shown) return;
    shown = item;
    setToolText(c.window, item >= 0 ? itemText(id, item) : c.tip);
}

}  // namespace dialogkit::win32
