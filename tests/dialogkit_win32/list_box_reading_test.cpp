// A list box whose items may be wider than itself (folder paths), as far as only Win32
// shows it: the list's horizontal extent reaches as far as the widest item, and the tip
// control keeps up with the list's own tip while the pointer is off the items. What both
// backends show of such a list is in tests/dialogkit_contract.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "dialogkit_win32/test_access.h"
#include "sample_dialog.h"
#include "win32_input.h"
#include "win32_test_services.h"

namespace {

using namespace dialogkit;

constexpr int kList = 1954;
constexpr ControlSpec kControls[] = {
    {kList, ControlKind::ListBox, {4, 4, 90, 35}, {}, kHScroll | kItemTips, u"Folders read"},
};
constexpr DialogTemplate kDialog{102, DialogKind::Popup,    u"Marvex", 100,
                                 50,  {u"MS Shell Dlg", 9}, kControls};

constexpr char16_t kGameFolder[] =
    u"C:\\Program Files (x86)\\Paradox Interactive\\Hearts of Iron III";
constexpr char16_t kModFolder[] =
    u"C:\\Program Files (x86)\\Paradox Interactive\\Hearts of Iron "
    u"III\\mod\\My Mod";

class ListBoxReading : public ::testing::Test {
  protected:
    void SetUp() override {
        surface->showWindow(true);
        surface->insertItem(kList, -1, kGameFolder);
        surface->insertItem(kList, -1, kModFolder);
        dialogkit::testing::settle();
    }
    HWND list() { return win32::controlWindow(*surface, kList); }
    // The pointer moves to `at` in the list's client coordinates.
    void pointAt(POINT at) {
        SendMessageW(list(), WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
        dialogkit::testing::settle();
    }

    dialogkit::testing::Win32TestServices fakes;
    std::unique_ptr<Surface> surface = fakes.toolkit.build(kDialog, sample::catalog());
};

TEST_F(ListBoxReading, TheExtentReachesAsFarAsTheWidestFolder) {
    EXPECT_NE(GetWindowLongW(list(), GWL_STYLE) & WS_HSCROLL, 0);
    RECT client{};
    GetClientRect(list(), &client);
    const auto extent = SendMessageW(list(), LB_GETHORIZONTALEXTENT, 0, 0);
    EXPECT_GT(extent, client.right);
    // Without folders nothing is left to scroll to.
    surface->clearItems(kList);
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
    pointAt({client.left + 2, client.bottom - 2});  // below the last folder
    surface->setToolTip(kList, u"Ordner");          // a language switch while off the folders
    EXPECT_EQ(surface->toolTip(kList), u"Ordner");
}

}  // namespace
