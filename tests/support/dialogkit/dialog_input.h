#pragma once
// User input by control number, the same calls on both backends: each backend's test
// library gives them its own events (Qt: key and mouse events on the widgets; Win32: the
// platform's messages, routed as the modal loop routes them). Dialog tests written on these
// calls hold for both backends.
#include <string_view>

#include "dialogkit/surface.h"

namespace dialogkit::testing::user {

// Lets everything queued run (notifications, paints, posted messages).
void settle();
// A mouse click on a push button, check box or option.
void click(Surface& surface, int id);
// A mouse click in the middle of a control, as the user clicks into an edit box.
void clickInto(Surface& surface, int id);
// Replaces an edit box's text as the user does: select all, type over it (or delete it),
// so the box never passes through an empty text on the way.
void retype(Surface& surface, int id, std::u16string_view text);
// Types `text` after what the control holds, as characters of any script.
void typeText(Surface& surface, int id, std::u16string_view text);
// Keys named the same on both backends.
enum class Key { Tab, Enter, Escape, Space, Right, Down, End, PageDown, PageUp };
// One press and release of `key` on control `id`, wherever the focus is: the keyboard goes
// to the focused control, so a case sets the focus first where it matters.
void pressKey(Surface& surface, int id, Key key);
// Focuses control `id`, then presses the key.
void pressEnter(Surface& surface, int id);
void pressEscape(Surface& surface, int id);
// One press of the right arrow key: a slider moves one step.
void pressRight(Surface& surface, int id);
// A left click at the start of a link's text, where the address is.
void clickLink(Surface& surface, int id);
// The control draws itself now, not when the queue gets round to it.
void paintNow(Surface& surface, int id);
// Makes the dialog the active window, as the user's click on its frame does.
void activate(Surface& surface);
// The window's close box.
void closeWindow(Surface& surface);
// Picks row `row` of a list box or drop-down list, or tab `index` of a tab control.
void chooseRow(Surface& surface, int id, int row);
void chooseTab(Surface& surface, int id, int index);
// A left click on tree item `item` (a handle the surface gave), as the user selects it.
void chooseTreeItem(Surface& surface, int id, TreeItem item);
// A right click on tree item `item`, which asks for the tree's context menu; returns the
// point of the screen clicked.
Point rightClickTreeItem(Surface& surface, int id, TreeItem item);
// A right click on the dialog itself, off its controls, which asks for its context menu.
void rightClickDialog(Surface& surface);
// Chooses menu bar command `command`.
void chooseMenuCommand(Surface& surface, int command);

// A key pressed where the keyboard focus is in `window`'s window, as the user presses it,
// with Shift and Ctrl held or not.
struct Held {
    bool shift = false;
    bool control = false;
};
void pressOnFocus(Surface& window, Key key, Held held = {});
// Types `text` where the keyboard focus is in `window`'s window, wherever that is.
void typeOnFocus(Surface& window, std::u16string_view text);
// Alt and `letter` (a to z) where the keyboard focus is in `window`'s window: the
// accelerator of the control whose caption marks that letter.
void pressAccelerator(Surface& window, char16_t letter);

// Where the user finds a window: the work area (the screen without its task bar) of the
// screen `window` is on, in the coordinates of Surface::windowRect.
PixelRect workArea(Surface& window);

}  // namespace dialogkit::testing::user
