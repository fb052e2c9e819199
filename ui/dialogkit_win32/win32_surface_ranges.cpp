// Sliders (trackbars) and progress bars: range and position.
#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include "dialogkit_win32/win32_surface.h"

namespace dialogkit::win32 {

// The messages used here carry each end as a full int; the older ones that set both ends at once
// pack them into 16 bits each.
void Win32Surface::setRange(int id, int minimum, int maximum) {
    const Win32Control& c = controls_.in(id, kRanged);
    if (c.kind == ControlKind::ProgressBar) {
        SendMessageW(c.window, PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
        return;
    }
    // The first message is told not to repaint and the second to do so, so the slider is drawn
    // once, with both ends in place. A position outside the new range is moved to the nearest end.
    SendMessageW(c.window, TBM_SETRANGEMIN, FALSE, minimum);
    SendMessageW(c.window, TBM_SETRANGEMAX, TRUE, maximum);
}

std::pair<int, int> Win32Surface::range(int id) const {
    const Win32Control& c = controls_.in(id, kRanged);
    if (c.kind == ControlKind::ProgressBar) {
        // TRUE asks for the lower end and FALSE for the upper one; the null last argument says
        // that no structure is to be filled.
        return {static_cast<int>(SendMessageW(c.window, PBM_GETRANGE, TRUE, 0)),
                static_cast<int>(SendMessageW(c.window, PBM_GETRANGE, FALSE, 0))};
    }
    return {static_cast<int>(SendMessageW(c.window, TBM_GETRANGEMIN, 0, 0)),
            static_cast<int>(SendMessageW(c.window, TBM_GETRANGEMAX, 0, 0))};
}

int Win32Surface::position(int id) const {
    const Win32Control& c = controls_.in(id, kRanged);
    const UINT message = c.kind == ControlKind::ProgressBar ? PBM_GETPOS : TBM_GETPOS;
    return static_cast<int>(SendMessageW(c.window, message, 0, 0));
}

void Win32Surface::setPosition(int id, int position) {
    const Win32Control& c = controls_.in(id, kRanged);
    if (c.kind == ControlKind::ProgressBar) {
        // The progress bar takes the position in the first parameter, the trackbar in the second,
        // where the first is its repaint flag. A value outside the range is set to the nearest
        // end.
        SendMessageW(c.window, PBM_SETPOS, static_cast<WPARAM>(position), 0);
        return;
    }
    // The trackbar clamps into its range and repaints; its paint reports SliderPainted.
    SendMessageW(c.window, TBM_SETPOS, TRUE, position);
}

}  // namespace dialogkit::win32
