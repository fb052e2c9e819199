// Draws Marvex's main window on each of its six tabs and its About box offscreen with the
// real widgets, as PNG files: marvex-tab0.png .. marvex-tab5.png and marvex-about.png in the
// folder given (default: the current one), and the same windows in English as
// marvex-en-*.png. The tab 0 pictures are the README's; they show the preset and one
// previewed leader so the pictures carry content.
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

namespace {

namespace ids = marvex::ids;

// Every window in `language`, as <prefix>-tab0.png .. <prefix>-tab5.png and
// <prefix>-about.png.
bool renderAll(const std::filesystem::path& folder, leadercore::Language language,
               const std::string& prefix) {
    dialogkit::testing::TestServices kit{marvex::iconTable()};
    // Fixed values, so the pictures are the same on every build.
    dialogkit::testing::CyclingRandom random(
        {0x2F000000u, 0x9A000000u, 0xC0000000u, 0x60000000u, 0x70000000u, 0x11000000u});
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    const leadercore::Language& shown = language;
    const marvex::MarvexContext context{
        kit.services(catalog::fullCatalog(language), shown), random, codePage,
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
                 window, folder / (prefix + "-tab" + std::to_string(tab) + ".png")) &&
             ok;
    }
    kit.modal.queueDialog([&](dialogkit::Surface& about) {
        dialogkit::testing::settle();
        ok = dialogkit::testing::saveWindowPicture(dialogkit::qt::window(about),
                                                   folder / (prefix + "-about.png")) &&
             ok;
    });
    s.notify(ids::kCmdAbout, dialogkit::Event::Clicked);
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
    const bool chinese = renderAll(folder, leadercore::Language::Chinese, "marvex");
    const bool english = renderAll(folder, leadercore::Language::English, "marvex-en");
    return chinese && english ? EXIT_SUCCESS : EXIT_FAILURE;
}
