// Draws Marvex's windows as Windows shows them, under Wine in the session's display, as PNG
// files: windows-marvex-tab0.png .. windows-marvex-tab5.png, windows-marvex-about.png and
// windows-marvex-settings.png in the folder given (default: the current one), and the same
// windows in English as windows-marvex-en-*.png. The first tab shows the preset and one
// previewed leader so the picture carries content.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalogs.h"
#include "code_page.h"
#include "cycling_random.h"
#include "dialogkit_win32/test_access.h"
#include "marvex_dlg.h"
#include "marvex_ids.h"
#include "tool_commands.h"
#include "win32_input.h"
#include "win32_picture.h"
#include "win32_test_services.h"

namespace {

namespace ids = marvex::ids;
using dialogkit::testing::saveWindowPicture;
using dialogkit::win32::dialogWindow;

// Every window in `language`, as <prefix>-tab0.png .. <prefix>-tab5.png, <prefix>-about.png
// and <prefix>-settings.png.
bool renderAll(const std::filesystem::path& folder, leadercore::Language language,
               const std::string& prefix) {
    dialogkit::testing::Win32TestServices kit;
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
    dialogkit::testing::settle();
    s.notify(dialogkit::kIdOk, dialogkit::Event::Clicked);  // the preset
    s.notify(ids::kPreview, dialogkit::Event::Clicked);
    dialogkit::testing::settle();

    bool ok = true;
    for (int tab = ids::kPageCount - 1; tab >= 0; --tab) {
        s.setCurrentIndex(ids::kTabs, tab);
        dialog.showPage(tab);
        ok = saveWindowPicture(dialogWindow(s),
                               folder / (prefix + "-tab" + std::to_string(tab) + ".png")) &&
             ok;
    }
    kit.modal.queueDialog([&](dialogkit::Surface& about) {
        ok = saveWindowPicture(dialogWindow(about), folder / (prefix + "-about.png")) && ok;
    });
    s.notify(ids::kCmdAbout, dialogkit::Event::Clicked);
    kit.modal.queueDialog([&](dialogkit::Surface& transfer) {
        ok = saveWindowPicture(dialogWindow(transfer), folder / (prefix + "-settings.png")) && ok;
    });
    s.notify(ids::kCmdExportSettings, dialogkit::Event::Clicked);
    if (!kit.prompter.boxes.empty()) {
        std::fprintf(stderr, "unexpected warning while rendering\n");
        ok = false;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    const bool chinese = renderAll(folder, leadercore::Language::Chinese, "windows-marvex");
    const bool english = renderAll(folder, leadercore::Language::English, "windows-marvex-en");
    return chinese && english ? EXIT_SUCCESS : EXIT_FAILURE;
}
