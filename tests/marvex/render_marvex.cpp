// Draws Marvex's main window on each of its six tabs and its About box offscreen with the
// real widgets, as PNG files: marvex-tab0.png .. marvex-tab5.png and marvex-about.png in the
// folder given (default: the current one). marvex-tab0.png is the README's picture; it shows
// the preset and one previewed leader so the picture carries content.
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
#include "code_page.h"
#include "cycling_random.h"
#include "dialogkit_qt/test_access.h"
#include "icon_resources.h"
#include "marvex_dlg.h"
#include "marvex_ids.h"
#include "qt_input.h"
#include "test_services.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    namespace ids = marvex::ids;

    dialogkit::testing::TestServices kit{marvex::iconTable()};
    // Fixed values, so the pictures are the same on every build.
    dialogkit::testing::CyclingRandom random(
        {0x2F000000u, 0x9A000000u, 0xC0000000u, 0x60000000u, 0x70000000u, 0x11000000u});
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    const marvex::MarvexContext context{
        kit.services(catalog::fullCatalog()), random, codePage,
        std::filesystem::temp_directory_path() / "marvex-render" / "Leaders.txt"};
    marvex::CMarvexDlg dialog(context);
    dialog.create();
    auto& s = dialog.surface();
    s.showWindow(true);
    dialogkit::testing::settle();
    s.notify(dialogkit::kIdOk, dialogkit::Event::Clicked);  // the preset
    s.notify(ids::kPreview, dialogkit::Event::Clicked);
    dialogkit::testing::settle();

    QWidget* window = dialogkit::qt::window(s);
    bool ok = true;
    for (int tab = ids::kPageCount - 1; tab >= 0; --tab) {
        dialog.showPage(tab);
        dialogkit::testing::settle();
        ok = dialogkit::testing::saveWindowPicture(
                 window, folder / ("marvex-tab" + std::to_string(tab) + ".png")) &&
             ok;
    }
    kit.modal.queueDialog([&](dialogkit::Surface& about) {
        dialogkit::testing::settle();
        ok = dialogkit::testing::saveWindowPicture(dialogkit::qt::window(about),
                                                   folder / "marvex-about.png") &&
             ok;
    });
    s.notify(ids::kCmdAbout, dialogkit::Event::Clicked);
    if (!kit.prompter.boxes.empty()) {
        std::fprintf(stderr, "unexpected warning while rendering\n");
        ok = false;
    }
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
