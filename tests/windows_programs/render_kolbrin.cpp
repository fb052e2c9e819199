// Draws Kolbrin's main window and About box as Windows shows them, under Wine in the
// session's display, as windows-kolbrin.png and windows-kolbrin-about.png in the folder
// given (default: the current one), and in English as windows-kolbrin-en.png and
// windows-kolbrin-en-about.png, with the preset and one previewed leader.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalogs.h"
#include "cycling_random.h"
#include "dialogkit_win32/test_access.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "win32_input.h"
#include "win32_picture.h"
#include "win32_test_services.h"

namespace {

namespace ids = kolbrin::ids;
using dialogkit::testing::saveWindowPicture;
using dialogkit::win32::dialogWindow;

// Both windows in `language`, as <prefix>.png and <prefix>-about.png.
bool renderAll(const std::filesystem::path& folder, leadercore::Language language,
               const std::string& prefix) {
    dialogkit::testing::Win32TestServices kit;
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
    dialogkit::testing::settle();
    dialogkit::testing::pressKey(s, ids::kCountryTag, VK_RETURN);  // the preset
    s.notify(ids::kPreview, dialogkit::Event::Clicked);
    dialogkit::testing::settle();

    bool ok = saveWindowPicture(dialogWindow(s), folder / (prefix + ".png"));
    kit.modal.queueDialog([&](dialogkit::Surface& about) {
        ok = saveWindowPicture(dialogWindow(about), folder / (prefix + "-about.png")) && ok;
    });
    s.notify(ids::kAbout, dialogkit::Event::Clicked);
    if (!kit.prompter.boxes.empty()) {
        std::fprintf(stderr, "unexpected warning while rendering\n");
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const bool chinese = renderAll(folder, leadercore::Language::Chinese, "windows-kolbrin");
    const bool english = renderAll(folder, leadercore::Language::English, "windows-kolbrin-en");
    return chinese && english ? EXIT_SUCCESS : EXIT_FAILURE;
}
