#pragma once
// For tests only: the real windows behind a surface, so that tests can send them the
// platform's messages. Program code never includes this header.
#include <windows.h>

#include "dialogkit/surface.h"

namespace dialogkit::win32 {

HWND controlWindow(Surface& surface, int id);  // nullptr when the dialog has no such control
HWND dialogWindow(Surface& surface);           // the dialog's own window
int controlOf(Surface& surface, HWND window);  // kNoId for none

}  // namespace dialogkit::win32
