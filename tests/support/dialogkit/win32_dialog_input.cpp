// The neutral input calls on the Win32 backend: the platform's own messages to the
// controls, routed as the modal loop routes them.
#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include "dialog_input.h"
#include "dialogkit_win32/test_access.h"
#include "win32_input.h"

namespace dialogkit::testing::user {
namespace {

POINT middle(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The middle of a tree item's label, scrolled into view, in the tree's client area.
POINT treeLabelMiddle(HWND tree, TreeItem item) {
    // The Win32 backend's tree handles are the platform's own items.
    const auto row = reinterpret_cast<HTREEITEM>(item);
    TreeView_EnsureVisible(tree, row);
    RECT label{};
    TreeView_GetItemRect(tree, row, &label, TRUE);
    return middle(label);
}

}  // namespace

void settle() {
    testing::settle();
}

void click(Surface& surface, int id) {
    testing::click(surface, id);
}

void clickInto(Surface& surface, int id) {
    const HWND control = win32::controlWindow(surface, id);
    RECT area{};
    GetClientRect(control, &area);
    testing::leftClick(control, middle(area));
}

void retype(Surface& surface, int id, std::u16string_view text) {
    const HWND edit = win32::controlWindow(surface, id);
    surface.setFocus(id);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    if (text.empty()) {
        testing::pressKey(edit, VK_DELETE);
    } else {
        // Typing over the selection replaces it with the first character.
        testing::typeText(edit, text);
    }
}

void typeText(Surface& surface, int id, std::u16string_view text) {
    testing::typeText(win32::controlWindow(surface, id), text);
}

namespace {

UINT virtualKey(Key key) {
    switch (key) {
        case Key::Tab:
            return VK_TAB;
        case Key::Enter:
            return VK_RETURN;
        case Key::Escape:
            return VK_ESCAPE;
        case Key::Space:
            return VK_SPACE;
        case Key::Right:
            return VK_RIGHT;
        case Key::Down:
            return VK_DOWN;
        case Key::End:
            return VK_END;
        case Key::PageDown:
            return VK_NEXT;
        case Key::PageUp:
            return VK_PRIOR;
    }
    return VK_TAB;
}

}  // namespace

void pressKey(Surface& surface, int id, Key key) {
    testing::pressKey(surface, id, virtualKey(key));
}

void pressEnter(Surface& surface, int id) {
    surface.setFocus(id);
    testing::pressKey(surface, id, VK_RETURN);
}

void pressEscape(Surface& surface, int id) {
    surface.setFocus(id);
    testing::pressKey(surface, id, VK_ESCAPE);
}

void pressRight(Surface& surface, int id) {
    surface.setFocus(id);
    testing::pressKey(surface, id, VK_RIGHT);
}

void clickLink(Surface& surface, int id) {
    constexpr POINT kIntoTheText{4, 4};
    testing::leftClick(win32::controlWindow(surface, id), kIntoTheText);
}

void paintNow(Surface& surface, int id) {
    UpdateWindow(win32::controlWindow(surface, id));
}

void activate(Surface& surface) {
    SetActiveWindow(win32::dialogWindow(surface));
    settle();
}

void closeWindow(Surface& surface) {
    // What the close box sends.
    PostMessageW(win32::dialogWindow(surface), WM_SYSCOMMAND, SC_CLOSE, 0);
    settle();
}

void chooseRow(Surface& surface, int id, int row) {
    const HWND list = win32::controlWindow(surface, id);
    wchar_t name[32] = {};
    GetClassNameW(list, name, 32);
    if (std::wstring_view(name) == L"ListBox") {
        RECT item{};
        SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&item));
        testing::leftClick(list, middle(item));
        return;
    }
    // A closed drop-down list moves one entry per arrow key and reports each move: the
    // entry next to the wanted one first, then the one key press the user makes.
    surface.setFocus(id);
    const int before = row > 0 ? row - 1 : -1;
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(before), 0);
    testing::pressKey(list, VK_DOWN);
}

void chooseTab(Surface& surface, int id, int index) {
    const HWND tabs = win32::controlWindow(surface, id);
    RECT item{};
    const bool shown = TabCtrl_GetItemRect(tabs, index, &item) && item.right > item.left;
    RECT strip{};
    GetClientRect(tabs, &strip);
    if (!shown || item.left < strip.left || item.right > strip.right) {
        // Tabs wider than the control scroll; the user scrolls the tab into view first.
        SendMessageW(tabs, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, index), 0);
        TabCtrl_GetItemRect(tabs, index, &item);
    }
    testing::leftClick(tabs, middle(item));
}

void chooseTreeItem(Surface& surface, int id, TreeItem item) {
    const HWND tree = win32::controlWindow(surface, id);
    testing::leftClick(tree, treeLabelMiddle(tree, item));
}

Point rightClickTreeItem(Surface& surface, int id, TreeItem item) {
    const HWND tree = win32::controlWindow(surface, id);
    const POINT at = treeLabelMiddle(tree, item);
    testing::rightClick(tree, at);
    POINT onScreen = at;
    ClientToScreen(tree, &onScreen);
    return {onScreen.x, onScreen.y};
}

void rightClickDialog(Surface& surface) {
    // A corner of the client area that no control covers: the dialog hears the click.
    testing::rightClick(win32::dialogWindow(surface), POINT{1, 1});
}

namespace {

// The thread's keyboard state, which GetKeyState reads, with Shift, Ctrl and Alt as held;
// the state before comes back when the press has been handled.
class HeldKeys {
  public:
    explicit HeldKeys(Held held, bool alt = false) {
        GetKeyboardState(saved_);
        BYTE state[kKeys];
        CopyMemory(state, saved_, kKeys);
        for (const int key : {VK_SHIFT, VK_LSHIFT}) state[key] = held.shift ? kDown : 0;
        for (const int key : {VK_CONTROL, VK_LCONTROL}) state[key] = held.control ? kDown : 0;
        for (const int key : {VK_MENU, VK_LMENU}) state[key] = alt ? kDown : 0;
        SetKeyboardState(state);
    }
    ~HeldKeys() { SetKeyboardState(saved_); }
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

  private:
    static constexpr int kKeys = 256;
    static constexpr BYTE kDown = 0x80;
    BYTE saved_[kKeys] = {};
};

}  // namespace

void pressOnFocus(Surface& window, Key key, Held held) {
    const HWND focus = GetFocus();
    const HWND target = focus != nullptr ? focus : win32::dialogWindow(window);
    const HeldKeys keys(held);
    testing::pressKey(target, virtualKey(key));
}

void typeOnFocus(Surface& window, std::u16string_view text) {
    const HWND focus = GetFocus();
    const HWND target = focus != nullptr ? focus : win32::dialogWindow(window);
    for (const char16_t unit : text) PostMessageW(target, WM_CHAR, unit, 1);
    settle();
}

void pressAccelerator(Surface& window, char16_t letter) {
    // A key held with Alt arrives as a system key, its character as a system character.
    constexpr LPARAM kAltHeld = 1LL << 29;
    constexpr LPARAM kReleased = (1LL << 30) | (1LL << 31);
    const HWND focus = GetFocus();
    const HWND target = focus != nullptr ? focus : win32::dialogWindow(window);
    const HeldKeys keys({}, true);
    const auto key = static_cast<WPARAM>(u'A' + (letter - u'a'));
    const auto scan = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC))
                      << 16;
    PostMessageW(target, WM_SYSKEYDOWN, key, 1 | scan | kAltHeld);
    PostMessageW(target, WM_SYSKEYUP, key, 1 | scan | kAltHeld | kReleased);
    settle();
}

PixelRect workArea(Surface& window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(win32::dialogWindow(window), MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    const RECT& r = monitor.rcWork;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void chooseMenuCommand(Surface& surface, int command) {
    // What the menu bar sends when the user picks an item.
    PostMessageW(win32::dialogWindow(surface), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    settle();
}

}  // namespace dialogkit::testing::user
