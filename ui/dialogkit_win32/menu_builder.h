#pragma once
// Menus from their tables: the menu bar of a dialog, and pop-up menus.
#include <windows.h>

#include "dialogkit/dialog_template.h"

namespace dialogkit::win32 {

// A pop-up menu holding `menu`'s items (grayed items stay grayed); the caller destroys it.
HMENU buildPopupMenu(const MenuSpec& menu);
// A menu bar with one drop-down per MenuSpec; destroyed with the window it is set on.
HMENU buildMenuBar(const MenuBarSpec& bar);
// Marks the checked state of item `command` of `menu` with a bullet rather than a tick.
void showAsRadio(HMENU menu, int command);

}  // namespace dialogkit::win32
