#pragma once
// What the render driver needs of the backend of the build (render_backend_qt.cpp,
// render_backend_win32.cpp).
#include <filesystem>
#include <functional>

#include "dialogkit/surface.h"

namespace render {

// Before every picture's name: the Windows pictures stand beside the Linux ones in docs/.
extern const char* const kPicturePrefix;

// Runs `draw` where windows can be made (Qt: in an offscreen application); its result.
int withWindowSystem(int argc, char** argv, const std::function<int()>& draw);

// The shown window, frame included, as a PNG file; false (with a message) when it cannot.
bool saveSurfacePicture(dialogkit::Surface& window, const std::filesystem::path& file);

}  // namespace render
