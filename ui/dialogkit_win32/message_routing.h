#pragma once
// How a message taken from the queue reaches its window: keys go through the dialog
// manager of the innermost dialog around the window first (a page before the dialog that
// holds it), which gives Enter, Esc and Tab their meaning there; everything else is
// translated and dispatched as usual. The modal loop and the tests' message pump share it.
#include <windows.h>

namespace dialogkit::win32 {

void routeMessage(MSG& message);

}  // namespace dialogkit::win32
