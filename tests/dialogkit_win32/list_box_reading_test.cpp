// A list box whose items may be wider than itself (folder paths), as far as only Win32
// shows it: the list's horizontal extent reaches as far as the widest item, and the tip
// control keeps up with the list's own tip while the pointer is off the items. What both
// backends show of such a list is in tests/dialogkit_contract.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "dialogkit_win32/test_access.h"
#include "sample_dialog.h"
#include "wide_list_dialog.h"
#include "win32_input.h"
#include "win32_test_services.h"

namespace {

using namespace dialogkit;

class ListBoxReading : public ::testing::Test {
  protected:
    void SetUp() override {
        surface->showWindow(true);
        surface->insertItem(sample::kWideList, -1, sample::kGameFolder);
        surface->insertItem(sample::kWideList, -1, sample::kModFolder);
        dialogkit::testing::settle();
    }
    HWND list() { return win32::controlWindow(*surface, sample::kWideList); }
    // The pointer moves to `at` in the list's client coordinates.
    void pointAt(POINT at) {
        SendMessageW(list(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        dialogkit::testing::settle();
    }

    dialogkit::testing::Win32TestServices fakes;
    std::unique_ptr<Surface> surface =
        fakes.toolkit.build(sample::kWideListDialog, sample::catalog());
};

TEST_F(ListBoxReading, TheExtentReachesAsFarAsTheWidestFolder) {
    EXPECT_NE(GetWindowLongW(list(), GWL_STYLE) & WS_HSCROLL, 0);
    RECT client{};
    GetClientRect(list(), &client);
    const auto extent = SendMessageW(list(), LB_GETHORIZONTALEXTENT, 0, 0);
    EXPECT_GT(extent, client.right);
    // Without folders nothing is left to scroll to.
    surface->clearItems(sample::kWideList);
    EXPECT_EQ(SendMessageW(list(), LB_GETHORIZONTALEXTENT, 0, 0), 0);
}

// The tip control shows an item's text while the pointer is on it; once the pointer has
// left the items, a new tip of the list's own shows at once.
TEST_F(ListBoxReading, ANewTipOfTheListsOwnShowsWhileThePointerIsOffTheFolders) {
    RECT second{};
    SendMessageW(list(), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    pointAt({second.left + 2, (second.top + second.bottom) / 2});
    RECT client{};
    GetClientRect(list(), &client);
    pointAt({client.left + 2, client.bottom - 2});      // below the last folder
    surface->setToolTip(sample::kWideList, u"Ordner");  // a language switch while off the folders
    EXPECT_EQ(surface->toolTip(sample::kWideList), u"Ordner");
}

}  // namespace
