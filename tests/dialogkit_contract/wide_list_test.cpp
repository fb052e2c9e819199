// A list box whose items may be wider than itself (folder paths), as both backends show it:
// the user scrolls sideways to a whole item as long as one is wider than the list, the tip
// over an item is its whole text, and off the items the list's own tip shows.
#include <gtest/gtest.h>

#include <memory>

#include "backend_services.h"
#include "dialog_input.h"
#include "list_reading.h"
#include "sample_dialog.h"

namespace {

using namespace dialogkit;
using dialogkit::testing::kBelowTheRows;
using dialogkit::testing::scrollsSideways;
using dialogkit::testing::tipOverRow;

constexpr int kList = 1954;
constexpr ControlSpec kControls[] = {
    {kList, ControlKind::ListBox, {4, 4, 90, 35}, {}, kHScroll | kItemTips, u"Folders read"},
};
constexpr DialogTemplate kDialog{102, DialogKind::Popup,    u"Marvex", 100,
                                 50,  {u"MS Shell Dlg", 9}, kControls};

constexpr char16_t kGameFolder[] =
    u"C:\\Program Files (x86)\\Paradox Interactive\\Hearts of Iron III";
constexpr char16_t kModFolder[] =
    u"C:\\Program Files (x86)\\Paradox Interactive\\Hearts of Iron III\\mod\\My Mod";

class WideList : public ::testing::Test {
  protected:
    void SetUp() override {
        surface->showWindow(true);
        surface->insertItem(kList, -1, kGameFolder);
        surface->insertItem(kList, -1, kModFolder);
        dialogkit::testing::user::settle();
    }

    dialogkit::testing::BackendServices fakes;
    std::unique_ptr<Surface> surface = fakes.toolkit.build(kDialog, sample::catalog());
};

TEST_F(WideList, ScrollsSidewaysWhileAFolderIsWiderThanTheList) {
    EXPECT_TRUE(scrollsSideways(*surface, kList));
    surface->clearItems(kList);
    EXPECT_FALSE(scrollsSideways(*surface, kList));
}

TEST_F(WideList, TheTipOverAFolderIsTheWholeFolderOffTheFoldersTheListsOwn) {
    EXPECT_EQ(tipOverRow(*surface, kList, 1), kModFolder);
    EXPECT_EQ(tipOverRow(*surface, kList, kBelowTheRows), u"Folders read");
    EXPECT_EQ(surface->toolTip(kList), u"Folders read");
}

}  // namespace
