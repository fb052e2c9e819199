#include "dialogkit_win32/message_routing.h"

#include "dialogkit_win32/keyboard_navigation.h"
#include "dialogkit_win32/win32_surface.h"

namespace dialogkit::win32 {

bool isOurDialog(HWND window) {
    return GetWindowLongPtrW(window, DWLP_DLGPROC) ==
           reinterpret_cast<LONG_PTR>(&Win32Surface::dialogProcedure);
}

namespace {

HWND innermostDialog(HWND window) {
    for (HWND w = window; w != nullptr; w = GetParent(w)) {
        if (isOurDialog(w)) return w;
    }
    return nullptr;
}

bool isMultiLineEditWithoutReturn(HWND window) {
    constexpr int kClassNameRoom = 8;  // "Edit" and its end
    wchar_t name[kClassNameRoom] = {};
    GetClassNameW(window, name, kClassNameRoom);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    return lstrcmpiW(name, L"Edit") == 0 && (style & ES_MULTILINE) != 0 &&
           (style & ES_WANTRETURN) == 0;
}

// A multi-line edit box without want-return hands Enter to its dialog only through a
// default push button; in a dialog without one, Enter is the dialog's OK command there as
// in every other control.
bool enterWithoutDefaultButton(const MSG& message, HWND dialog) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN) return false;
    if (!isMultiLineEditWithoutReturn(message.hwnd)) return false;
    const LRESULT defaultId = SendMessageW(dialog, DM_GETDEFID, 0, 0);
    const int command = HIWORD(defaultId) == DC_HASDEFID ? LOWORD(defaultId) : IDOK;
    if (GetDlgItem(dialog, command) != nullptr) return false;
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED), 0);
    return true;
}

}  // namespace

void routeMessage(MSG& message) {
    if (handleNavigationKey(message)) return;
    const HWND dialog = innermostDialog(message.hwnd);
    if (dialog != nullptr && enterWithoutDefaultButton(message, dialog)) return;
    if (dialog != nullptr && IsDialogMessageW(dialog, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace dialogkit::win32
