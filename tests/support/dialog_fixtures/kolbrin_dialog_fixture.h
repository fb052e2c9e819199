/*
 * Builds and shows the dialog anew for each test, with its leaders file in a temporary folder.
 * Tests drive it through main() and read back control texts and warnings as UTF-8. The Random type
 * must be default-constructible and fit the dialog's random service.
 */
#pragma once
// Kolbrin's main dialog on the backend of the build, shown, with the recording seams and a
// random service of the test's choosing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "records/utf.h"
#include "temp_folder.h"

namespace kolbrin::testing {

template <typename Random>
class KolbrinDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        main().showWindow(true);
        dialogkit::testing::user::settle();
        // Boxes raised while the dialog was starting are dropped, so warnings() reports just those
        // the test itself causes.
        kit.prompter.boxes.clear();
    }

    dialogkit::Surface& main() { return dialog.surface(); }
    std::vector<std::string> warnings() const {
        std::vector<std::string> texts;
        for (const auto& box : kit.prompter.boxes) texts.push_back(leadercore::toUtf8(box.text));
        return texts;
    }
    std::string text(int id) { return leadercore::toUtf8(main().text(id)); }
    std::filesystem::path leadersFile() const { return folder.path() / "Leaders.txt"; }

    // The order matters: dialog is built from kit, random and folder, so it must stay declared
    // after them.
    dialogkit::testing::BackendServices kit{iconTable()};
    Random random;
    TempFolder folder;
    CMarvexDlg dialog{kit.services(catalog::compactCatalog()), random, leadersFile()};
};

}  // namespace kolbrin::testing
