#include <QApplication>
#include <cstdlib>

#include "dialog_input.h"
#include "dialogkit_qt/test_access.h"
#include "qt_input.h"
#include "render_backend.h"

namespace render {

const char* const kPicturePrefix = "";

int withWindowSystem(int argc, char** argv, const std::function<int()>& draw) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return draw();
}

bool saveSurfacePicture(dialogkit::Surface& window, const std::filesystem::path& file) {
    // What is queued (a page switch, a dialog being shown) is drawn first.
    dialogkit::testing::user::settle();
    return dialogkit::testing::saveWindowPicture(dialogkit::qt::window(window), file);
}

}  // namespace render
