#pragma once
// Marvex's main dialog on the backend of the build, shown, with its tool commands, the
// recording seams, a fresh working folder and the real random service.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "backend_services.h"
#include "catalogs.h"
#include "code_page.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "marvex_dlg.h"
#include "marvex_ids.h"
#include "system_random.h"
#include "temp_folder.h"
#include "tool_commands.h"

namespace marvex::testing {

class MarvexDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        const std::u16string programFolder = (folder.path() / "").u16string();
        connectToolCommands(dialog,
                            {programFolder, [] { return std::u16string(); }, folder.path()});
        main().showWindow(true);
        dialogkit::testing::user::settle();
    }

    dialogkit::Surface& main() { return dialog.surface(); }
    dialogkit::Surface& page(int index) { return dialog.page(index).surface(); }
    // A click on the tab, as the user switches pages.
    void choosePage(int index) { dialogkit::testing::user::chooseTab(main(), ids::kTabs, index); }

    dialogkit::testing::BackendServices fakes{iconTable()};
    leadercore::SystemRandom random;
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    TempFolder folder;
    MarvexContext context{fakes.services(catalog::fullCatalog()), random, codePage,
                          folder.path() / "Leaders.txt"};
    CMarvexDlg dialog{context};
};

}  // namespace marvex::testing
