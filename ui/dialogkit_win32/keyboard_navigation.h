#pragma once
// The keys that move across a whole window, pages included, where one dialog's manager
// stops at its own edge: Tab and Shift+Tab walk the main dialog's controls, its tab
// control and the shown page's controls in one ring; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn
// and Ctrl+PgUp change tabs and give the tabs the focus, as on the platform's property
// sheets; in a window without tabs Ctrl+Tab types a tab into a multi-line edit. Enter, Esc
// and the arrow keys stay with the dialog around the focus (message_routing.cpp).
#include <windows.h>

namespace dialogkit::win32 {

// True when `message` was such a key and has been acted on.
bool handleNavigationKey(const MSG& message);

}  // namespace dialogkit::win32
