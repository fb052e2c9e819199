#pragma once
// Marvex's main dialog on the backend of the build, shown, with the recording seams, a fresh
// working folder and the real random service. The suites add the tool commands or their
// backend's widgets.
#include <gtest/gtest.h>

#include <filesystem>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "code_pages/code_page.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "random/system_random.h"
#include "temp_folder.h"

namespace marvex::testing {

class MarvexMainDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        beforeShowing();
        main().showWindow(true);
        dialogkit::testing::user::settle();
    }
    // What a suite adds to the created dialog before it is shown.
    virtual void beforeShowing() {}

    dialogkit::Surface& main() { return dialog.surface(); }
    dialogkit::Surface& page(int index) { return dialog.page(index).surface(); }
    // A click on the tab, as the user switches pages.
    void choosePage(int index) { dialogkit::testing::user::chooseTab(main(), ids::kTabs, index); }
    std::filesystem::path leadersFile() const { return folder.path() / "Leaders.txt"; }

    dialogkit::testing::BackendServices fakes{iconTable()};
    leadercore::SystemRandom random;
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    TempFolder folder;
    MarvexContext context{fakes.services(catalog::fullCatalog()), random, codePage,
                          folder.path() / "Leaders.txt"};
    CMarvexDlg dialog{context};
};

}  // namespace marvex::testing
