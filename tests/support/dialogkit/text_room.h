#pragma once
// How much room a control's text needs against what its row gives it, in pixels at a
// given resolution, with the dialog's font at that resolution and the dialog units the
// platform computes from it there: the measure behind "every text fits its control". Each
// backend's test library measures with its own toolkit's fonts and decorations.
#include <span>
#include <string>
#include <string_view>

#include "dialogkit/dialog_template.h"
#include "dialogkit/surface.h"

namespace dialogkit::testing {

struct TextRoom {
    int neededWidth = 0;
    int neededHeight = 0;
    int width = 0;
    int height = 0;
    bool fits() const { return neededWidth <= width && neededHeight <= height; }
};

// The caption `text` of `row` (a button, box, option, group or label) of `dialog`, built
// on `surface`, at `dpi` dots per inch. Line breaks ("\r\n") make lines of their own.
TextRoom captionRoom(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                     std::u16string_view text, int dpi);
// An entry `text` of the list box or drop-down list of `row`: one line of the list,
// whatever the list's height.
inline TextRoom itemRoom(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                         std::u16string_view text, int dpi) {
    TextRoom room = captionRoom(surface, dialog, row, text, dpi);
    if (room.height < room.neededHeight) room.height = room.neededHeight;
    return room;
}

// The captions of the tab control of `row`, side by side on its one row of tabs.
TextRoom tabsRoom(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                  std::span<const std::u16string> captions, int dpi);

}  // namespace dialogkit::testing
