// A list box whose items may be wider than itself (folder paths), as both backends show it:
// the user scrolls sideways to a whole item as long as one is wider than the list, the tip
// over an item is its whole text, and off the items the list's own tip shows.
#include <gtest/gtest.h>

#include <memory>

#include "backend_services.h"
#include "dialog_input.h"
#include "list_reading.h"
#include "sample_dialog.h"
#include "wide_list_dialog.h"

namespace {

using namespace dialogkit;
using dialogkit::testing::kBelowTheRows;
using dialogkit::testing::scrollsSideways;
using dialogkit::testing::tipOverRow;

class WideList : public ::testing::Test {
  protected:
    void SetUp() override {
        surface->showWindow(true);
        surface->insertItem(sample::kWideList, -1, sample::kGameFolder);
        surface->insertItem(sample::kWideList, -1, sample::kModFolder);
        dialogkit::testing::user::settle();
    }

    dialogkit::testing::BackendServices fakes;
    std::unique_ptr<Surface> surface =
        fakes.toolkit.build(sample::kWideListDialog, sample::catalog());
};

TEST_F(WideList, ScrollsSidewaysWhileAFolderIsWiderThanTheList) {
    EXPECT_TRUE(scrollsSideways(*surface, sample::kWideList));
    surface->clearItems(sample::kWideList);
    EXPECT_FALSE(scrollsSideways(*surface, sample::kWideList));
}

TEST_F(WideList, TheTipOverAFolderIsTheWholeFolderOffTheFoldersTheListsOwn) {
    EXPECT_EQ(tipOverRow(*surface, sample::kWideList, 1), sample::kModFolder);
    EXPECT_EQ(tipOverRow(*surface, sample::kWideList, kBelowTheRows), u"Folders read");
    EXPECT_EQ(surface->toolTip(sample::kWideList), u"Folders read");
}

}  // namespace
