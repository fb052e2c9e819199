// Writes pictures of Kolbrin's main window and its About box, drawn offscreen by the real
// widgets: kolbrin.png and kolbrin-about.png in the folder given (default: the current one),
// and the same windows in English as kolbrin-en.png and kolbrin-en-about.png. The window
// shows the preset and one previewed leader, so the picture carries content.
#include <QApplication>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalogs.h"
#include "cycling_random.h"
#include "dialogkit_qt/test_access.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "qt_input.h"
#include "random_source.h"
#include "test_services.h"

namespace {

namespace ids = kolbrin::ids;

// Both windows in `language`, as <prefix>.png and <prefix>-about.png.
bool renderAll(const std::filesystem::path& folder, leadercore::Language language,
               const std::string& prefix) {
    dialogkit::testing::TestServices kit{kolbrin::iconTable()};
    // Fixed values, so the pictures are the same on every build.
    dialogkit::testing::CyclingRandom random(
        {0x2F000000u, 0x9A000000u, 0xC0000000u, 0x60000000u, 0x70000000u});
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "kolbrin-render";
    const leadercore::Language& shown = language;
    kolbrin::CMarvexDlg dialog(kit.services(catalog::compactCatalog(language), shown), random,
                               scratch / "Leaders.txt");
    dialog.create();
    dialog.surface().showWindow(true);
    dialogkit::testing::settle();
    QWidget* window = dialogkit::qt::window(dialog.surface());
    dialogkit::testing::pressKey(dialogkit::qt::widget(dialog.surface(), ids::kCountryTag),
                                 Qt::Key_Return);  // the preset
    dialogkit::testing::settle();
    dialog.surface().notify(ids::kPreview, dialogkit::Event::Clicked);
    dialogkit::testing::settle();

    bool ok = dialogkit::testing::saveWindowPicture(window, folder / (prefix + ".png"));
    kit.modal.queueDialog([&](dialogkit::Surface& about) {
        dialogkit::testing::settle();
        ok = dialogkit::testing::saveWindowPicture(dialogkit::qt::window(about),
                                                   folder / (prefix + "-about.png")) &&
             ok;
    });
    dialog.surface().notify(ids::kAbout, dialogkit::Event::Clicked);
    if (!kit.prompter.boxes.empty()) {
        std::fprintf(stderr, "unexpected warning while rendering\n");
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const bool chinese = renderAll(folder, leadercore::Language::Chinese, "kolbrin");
    const bool english = renderAll(folder, leadercore::Language::English, "kolbrin-en");
    return chinese && english ? 0 : 1;
}
