#include "win32_input.h"

#include "dialogkit_win32/message_routing.h"
#include "dialogkit_win32/test_access.h"

namespace dialogkit::testing {
namespace {

// WM_KEYDOWN's lParam: one repeat, the key's scan code, the key up for WM_KEYUP.
constexpr LPARAM kKeyDownBits = 1;
constexpr LPARAM kKeyUpBits = 1 | (1LL << 30) | (1LL << 31);
constexpr int kScanCodeShift = 16;

LPARAM keyBits(UINT key, LPARAM bits) {
    return bits | (static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << kScanCodeShift);
}

void pressButton(HWND window, POINT at, UINT down, UINT up, WPARAM button) {
    // The cursor goes there first: a menu opened by the click asks the cursor where it is.
    POINT screen = at;
    ClientToScreen(window, &screen);
    SetCursorPos(screen.x, screen.y);
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageW(window, down, button, where);
    PostMessageW(window, up, 0, where);
    settle();
}

}  // namespace

void settle() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // A quit request stops the routing and stays queued for the loop it ends.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        win32::routeMessage(message);
    }
}

void click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
    settle();
}

void typeText(HWND control, std::u16string_view text) {
    SetFocus(control);
    for (const char16_t unit : text) PostMessageW(control, WM_CHAR, unit, 1);
    settle();
}

void pressKey(HWND control, UINT key) {
    PostMessageW(control, WM_KEYDOWN, key, keyBits(key, kKeyDownBits));
    PostMessageW(control, WM_KEYUP, key, keyBits(key, kKeyUpBits));
    settle();
}

void leftClick(HWND window, POINT at) {
    pressButton(window, at, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);
}

void rightClick(HWND window, POINT at) {
    pressButton(window, at, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
}

void click(Surface& surface, int id) {
    click(win32::controlWindow(surface, id));
}

void pressKey(Surface& surface, int id, UINT key) {
    pressKey(win32::controlWindow(surface, id), key);
}

}  // namespace dialogkit::testing
