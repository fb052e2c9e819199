#pragma once
// How a message taken from the queue reaches its window: keys go through the dialog
// manager of the innermost dialog around the window first (a page before the dialog that
// holds it), which gives Enter, Esc and Tab their meaning there; everything else is
// translated and dispatched as usual. Tab and the keys that change tabs move across the
// whole window instead (keyboard_navigation.h). The modal loop and the tests' message pump share
// it.
#include <windows.h>

namespace dialogkit::win32 {

void routeMessage(MSG& message);
// Whether `window` is a dialog (or page) this backend built.
bool isOurDialog(HWND window);

}  // namespace dialogkit::win32
