// Draws Kolbrin's main window and its About box with the real windows of the backend, as PNG
// files (see render_driver.h): kolbrin.png and kolbrin-about.png, and the same in English as
// kolbrin-en.png and kolbrin-en-about.png; on Windows each named windows-kolbrin*. The window
// shows the preset and one previewed leader, so the picture carries content.
#include <filesystem>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "cycling_random.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "render_driver.h"

namespace {

namespace ids = kolbrin::ids;

void drawKolbrin(render::Pictures& pictures, leadercore::Language language) {
    dialogkit::testing::BackendServices kit{kolbrin::iconTable()};
    // Fixed values, so the pictures are the same on every build.
    dialogkit::testing::CyclingRandom random(
        {0x2F000000u, 0x9A000000u, 0xC0000000u, 0x60000000u, 0x70000000u});
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "kolbrin-render";
    const leadercore::Language& shown = language;
    kolbrin::CMarvexDlg dialog(kit.services(catalog::compactCatalog(language), shown), random,
                               scratch / "Leaders.txt");
    dialog.create();
    auto& s = dialog.surface();
    s.showWindow(true);
    dialogkit::testing::user::settle();
    s.notify(dialogkit::kIdOk, dialogkit::Event::Clicked);  // the preset, as Enter gives it
    s.notify(ids::kPreview, dialogkit::Event::Clicked);
    dialogkit::testing::user::settle();

    pictures.save(s, "");
    pictures.saveDialog(
        kit, [&s] { s.notify(ids::kAbout, dialogkit::Event::Clicked); }, "-about");
    pictures.checkNoWarnings(kit);
}

}  // namespace

int main(int argc, char** argv) {
    return render::renderBothLanguages(argc, argv, "kolbrin", drawKolbrin);
}
