// Draws Marvex's main window on each of its six tabs, its About box and its settings transfer
// dialog with the real windows of the backend, as PNG files (see render_driver.h):
// marvex-tab0.png .. marvex-tab5.png, marvex-about.png and marvex-settings.png, and the same
// in English as marvex-en-*.png; on Windows each named windows-marvex-*. The tab 0 pictures
// are the README's; they show the preset and one previewed leader so the pictures carry
// content.
#include <filesystem>
#include <string>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "code_pages/code_page.h"
#include "cycling_random.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "render_driver.h"
#include "tool_commands.h"

namespace {

namespace ids = marvex::ids;

void drawMarvex(render::Pictures& pictures, leadercore::Language language) {
    dialogkit::testing::BackendServices kit{marvex::iconTable()};
    // Fixed values, so the pictures are the same on every build.
    dialogkit::testing::CyclingRandom random(
        {0x2F000000u, 0x9A000000u, 0xC0000000u, 0x60000000u, 0x70000000u, 0x11000000u});
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "marvex-render";
    const leadercore::Language& shown = language;
    const marvex::MarvexContext context{kit.services(catalog::fullCatalog(language), shown), random,
                                        codePage, scratch / "Leaders.txt"};
    marvex::CMarvexDlg dialog(context);
    dialog.create();
    marvex::connectToolCommands(dialog,
                                {u"C:\\Marvex\\", [] { return std::u16string(); }, scratch});
    auto& s = dialog.surface();
    s.showWindow(true);
    dialogkit::testing::user::settle();
    s.notify(dialogkit::kIdOk, dialogkit::Event::Clicked);  // the preset
    s.notify(ids::kPreview, dialogkit::Event::Clicked);
    dialogkit::testing::user::settle();

    for (int tab = ids::kPageCount - 1; tab >= 0; --tab) {
        s.setCurrentIndex(ids::kTabs, tab);
        dialog.showPage(tab);
        pictures.save(s, "-tab" + std::to_string(tab));
    }
    pictures.saveDialog(
        kit, [&s] { s.notify(ids::kCmdAbout, dialogkit::Event::Clicked); }, "-about");
    pictures.saveDialog(
        kit, [&s] { s.notify(ids::kCmdExportSettings, dialogkit::Event::Clicked); }, "-settings");
    pictures.checkNoWarnings(kit);
}

}  // namespace

int main(int argc, char** argv) {
    return render::renderBothLanguages(argc, argv, "marvex", drawMarvex);
}
