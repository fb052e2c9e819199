#include "dialogkit_win32/keyboard_navigation.h"

// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "dialogkit_win32/message_routing.h"

namespace dialogkit::win32 {
namespace {

// GetKeyState's bit for a key held down.
constexpr SHORT kHeldDown = static_cast<SHORT>(0x8000);
// Room for the class names compared here.
constexpr int kClassNameRoom = 32;

bool held(int key) {
    return (GetKeyState(key) & kHeldDown) != 0;
}

bool takesPart(HWND window) {
    return IsWindowVisible(window) && IsWindowEnabled(window);
}

bool isControlParent(HWND window) {
    return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0;
}

// The Tab stops inside `parent` in the order the dialog manager walks them: a page (a
// control parent) is walked in place of itself, and the pages a control holds (the tab
// control's) follow that control.
void collectTabStops(HWND parent, std::vector<HWND>& stops) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!takesPart(child)) continue;
        if (isControlParent(child)) {
            collectTabStops(child, stops);
            continue;
        }
        if ((GetWindowLongW(child, GWL_STYLE) & WS_TABSTOP) != 0) stops.push_back(child);
        for (HWND page = GetWindow(child, GW_CHILD); page != nullptr;
             page = GetWindow(page, GW_HWNDNEXT)) {
            if (takesPart(page) && isControlParent(page)) collectTabStops(page, stops);
        }
    }
}

void moveFocus(HWND top, HWND from, bool backwards) {
    std::vector<HWND> stops;
    collectTabStops(top, stops);
    if (stops.empty()) return;
    // The focus may sit in a part of a control (the edit box of a combo box).
    auto at = stops.end();
    for (HWND w = from; w != nullptr && w != top && at == stops.end(); w = GetParent(w)) {
        at = std::find(stops.begin(), stops.end(), w);
    }
    const auto count = static_cast<std::ptrdiff_t>(stops.size());
    std::ptrdiff_t next = backwards ? count - 1 : 0;
    if (at != stops.end()) {
        const std::ptrdiff_t here = at - stops.begin();
        next = (here + (backwards ? count - 1 : 1)) % count;
    }
    // Through the dialog manager, which selects an edit box's text and moves the default
    // button as Tab does.
    SendMessageW(top, WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(stops[static_cast<std::size_t>(next)]), TRUE);
}

bool isMultiLineEdit(HWND window) {
    wchar_t name[kClassNameRoom] = {};
    GetClassNameW(window, name, kClassNameRoom);
    return lstrcmpiW(name, WC_EDITW) == 0 &&
           (GetWindowLongW(window, GWL_STYLE) & ES_MULTILINE) != 0;
}

HWND tabControlOf(HWND top) {
    for (HWND child = GetWindow(top, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[kClassNameRoom] = {};
        GetClassNameW(child, name, kClassNameRoom);
        if (lstrcmpiW(name, WC_TABCONTROLW) == 0 && takesPart(child)) return child;
    }
    return nullptr;
}

// What a click on the tab does: the change is asked for, the tabs take the focus (before
// the page that may hold it hides), the change is made and reported to the parent.
void stepTab(HWND tabs, int step) {
    const int count = TabCtrl_GetItemCount(tabs);
    if (count <= 1) return;
    const int current = std::max(TabCtrl_GetCurSel(tabs), 0);
    const int next = (current + step + count) % count;
    const HWND parent = GetParent(tabs);
    NMHDR header{tabs, static_cast<UINT_PTR>(GetDlgCtrlID(tabs)),
                 static_cast<UINT>(TCN_SELCHANGING)};
    if (SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) != 0)
        return;
    SendMessageW(GetAncestor(tabs, GA_ROOT), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(tabs), TRUE);
    TabCtrl_SetCurSel(tabs, next);
    header.code = static_cast<UINT>(TCN_SELCHANGE);
    SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

}  // namespace

bool handleNavigationKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.hwnd == nullptr) return false;
    const HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (top == nullptr || !isOurDialog(top)) return false;
    const WPARAM key = message.wParam;
    const bool control = held(VK_CONTROL);
    const bool shift = held(VK_SHIFT);
    if (control && (key == VK_TAB || key == VK_NEXT || key == VK_PRIOR)) {
        const HWND tabs = tabControlOf(top);
        if (tabs == nullptr && key == VK_TAB && !shift && isMultiLineEdit(message.hwnd)) {
            // Where Tab moves on, Ctrl+Tab types the tab into a multi-line edit.
            if ((GetWindowLongW(message.hwnd, GWL_STYLE) & ES_READONLY) == 0) {
                SendMessageW(message.hwnd, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"\t"));
            }
            return true;
        }
        if (tabs == nullptr) return false;
        const bool backwards = key == VK_PRIOR || (key == VK_TAB && shift);
        stepTab(tabs, backwards ? -1 : 1);
        return true;
    }
    if (key != VK_TAB || control) return false;
    // A control that takes Tab for itself keeps it.
    MSG asked = message;
    const LRESULT wants =
        SendMessageW(message.hwnd, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&asked));
    if ((wants & DLGC_WANTTAB) != 0) return false;
    moveFocus(top, GetFocus(), shift);
    return true;
}

}  // namespace dialogkit::win32
