#pragma once
// Input for real Win32 dialogs, the way a user or a test tool gives it: messages posted to
// the control (keys, characters, mouse buttons) or sent to it (BM_CLICK), then every queued
// message routed as the modal loop routes it. No call waits for anything but the queue.
#include <windows.h>

#include <string_view>

#include "dialogkit/surface.h"

namespace dialogkit::testing {

// Routes everything queued (posted messages, paints) through the backend's routing.
void settle();
// BM_CLICK, as a test tool clicks a button; then settles.
void click(HWND button);
// WM_CHAR per UTF-16 unit into a control, focused first; then settles.
void typeText(HWND control, std::u16string_view text);
// WM_KEYDOWN and WM_KEYUP of a virtual key posted to a control; then settles.
void pressKey(HWND control, UINT key);
// A left or right button press and release at client point `at` of a window; then settles.
void leftClick(HWND window, POINT at);
void rightClick(HWND window, POINT at);

// The same by control number of a built dialog.
void click(Surface& surface, int id);
void pressKey(Surface& surface, int id, UINT key);

}  // namespace dialogkit::testing
