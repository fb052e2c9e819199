#pragma once
// The picture of a shown window, frame included, as the display shows it, saved as PNG.
#include <windows.h>

#include <filesystem>

namespace dialogkit::testing {

// Routes what is queued, repaints, copies the window's screen area and prints the file's
// name and size; false (with a message) when the file cannot be written.
bool saveWindowPicture(HWND window, const std::filesystem::path& file);

}  // namespace dialogkit::testing
