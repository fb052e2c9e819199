#include "dialogkit_win32/test_access.h"

#include "dialogkit_win32/win32_surface.h"

namespace dialogkit::win32 {

// Every surface in a Win32 test was made by the Win32 toolkit.
HWND controlWindow(Surface& surface, int id) {
    return static_cast<Win32Surface&>(surface).controlWindow(id);
}

HWND dialogWindow(Surface& surface) {
    return static_cast<Win32Surface&>(surface).window();
}

int controlOf(Surface& surface, HWND window) {
    return static_cast<Win32Surface&>(surface).controlOf(window);
}

}  // namespace dialogkit::win32
