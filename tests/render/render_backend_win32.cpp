/*
 * Names the Win32 pictures and saves a shown dialog's window to a file; drawing runs directly,
 * with no application object around it.
 */
#include "dialogkit_win32/test_access.h"
#include "render_backend.h"
#include "win32_picture.h"

namespace render {

const char* const kPicturePrefix = "windows-";

int withWindowSystem(int, char**, const std::function<int()>& draw) {
    return draw();
}

bool saveSurfacePicture(dialogkit::Surface& window, const std::filesystem::path& file) {
    return dialogkit::testing::saveWindowPicture(dialogkit::win32::dialogWindow(window), file);
}

}  // namespace render
