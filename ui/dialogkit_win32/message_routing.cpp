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

}  // namespace

void routeMessage(MSG& message) {
    if (handleNavigationKey(message)) return;
    const HWND dialog = innermostDialog(message.hwnd);
    if (dialog != nullptr && IsDialogMessageW(dialog, &message)) return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

}  // namespace dialogkit::win32
