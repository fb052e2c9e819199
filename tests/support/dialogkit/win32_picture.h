#pragma once
// The picture of a shown window, frame included, as the display shows it, saved as PNG.
#include <windows.h>

#include <filesystem>

#include "png_file.h"

namespace dialogkit::testing {

// Routes what is queued, repaints and copies the window's screen area (a control's too).
RgbPicture shownPicture(HWND window);
// What the display shows of the window now: the paints already asked for run, nothing is
// repainted beyond them.
RgbPicture pictureAsLeft(HWND window);
// The same into a file, printing its name and size; false (with a message) when the file
// cannot be written.
bool saveWindowPicture(HWND window, const std::filesystem::path& file);

}  // namespace dialogkit::testing
