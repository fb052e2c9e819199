#pragma once
// What the user sees of a list box whose items may be wider than itself, the same calls on
// both backends: whether it scrolls sideways, and the tip shown where the pointer rests. Qt:
// the view's scroll bar and the tip its help request shows. Win32: the list's scroll bar and
// the tip control's text once the pointer has moved there.
#include <string>

#include "dialogkit/surface.h"

namespace dialogkit::testing {

// A row number for the space below a list's last row.
inline constexpr int kBelowTheRows = -1;

// Whether the user can scroll list box `id` sideways, to an item wider than the list.
bool scrollsSideways(Surface& surface, int id);
// The tip shown while the pointer rests on row `row` of list box `id`, or below its last
// row; empty for none.
std::u16string tipOverRow(Surface& surface, int id, int row);

}  // namespace dialogkit::testing
