// What only the Win32 backend has reasons to test about events: the platform's own styles,
// system menu and menu bar behind them. What both backends promise is tested once in
// tests/dialogkit_contract.
#include <gtest/gtest.h>

#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "dialogkit_win32/test_access.h"
#include "sample_events.h"
#include "win32_input.h"

namespace {

using dialogkit::Event;
namespace win32 = dialogkit::win32;
namespace input = dialogkit::testing;

using sample::Fired;

class Events : public sample::RecordedEvents {
  protected:
    HWND w(int id) { return win32::controlWindow(*surface, id); }
    HWND dialog() { return win32::dialogWindow(*surface); }
};

TEST_F(Events, TreeCheckBoxesAreThePlatformsStyle) {
    surface->addTreeStyle(sample::kTree, dialogkit::kTreeCheckBoxes);
    // Reads the style from the real tree window, so it shows that the request reached the platform
    // and was not just noted by the surface.
    EXPECT_NE(GetWindowLongW(w(sample::kTree), GWL_STYLE) & TVS_CHECKBOXES, 0);
}

// Commands a program adds to the window's system menu.
constexpr int kSystemFirst = 1901;
// The two numbers are 0x76D and 0x76E, which differ in their lowest four bits alone. The mask
// 0xFFF0, customary for WM_SYSCOMMAND, would turn both into 0x760, so the item must be recognised
// by its whole number.
constexpr int kSystemSecond = 1902;
// The first item starts out checked and the second leaves its flags at their defaults; the test
// reads both states back before it changes anything.
constexpr dialogkit::MenuItemSpec kSystemItems[] = {
    {kSystemFirst, u"中文", dialogkit::MenuItemKind::Radio, false, true},
    {kSystemSecond, u"English", dialogkit::MenuItemKind::Radio},
};
constexpr dialogkit::MenuSpec kSystemMenu{u"", kSystemItems};

TEST_F(Events, SystemMenuItemsArriveAsClicksAndShowTheirChecks) {
    listen(kSystemFirst);
    listen(kSystemSecond);
    surface->addSystemMenuItems(kSystemMenu);
    // FALSE asks for the window's own copy of the menu; TRUE would reset it to the standard one
    // and drop the items just added.
    const HMENU system = GetSystemMenu(dialog(), FALSE);
    wchar_t text[32] = {};
    GetMenuStringW(system, kSystemSecond, text, 32, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), L"English");
    EXPECT_TRUE(surface->isMenuItemChecked(kSystemFirst));
    EXPECT_FALSE(surface->isMenuItemChecked(kSystemSecond));

    // What the system sends when the user picks the item from the system menu.
    PostMessageW(dialog(), WM_SYSCOMMAND, kSystemSecond, 0);
    // The command was posted, not sent, so it waits in the queue until messages are processed
    // here.
    input::settle();
    EXPECT_EQ(only(Event::Clicked), (Fired{{kSystemSecond, Event::Clicked}}));

    // Both checks are set by hand, one off and one on, so the test does not rely on a radio item
    // clearing its neighbour.
    surface->setMenuItemChecked(kSystemFirst, false);
    surface->setMenuItemChecked(kSystemSecond, true);
    EXPECT_FALSE(surface->isMenuItemChecked(kSystemFirst));
    EXPECT_TRUE(surface->isMenuItemChecked(kSystemSecond));
}

TEST_F(Events, NewMenuTextsReachThePlatformsMenuBar) {
    retitleMenus();
    wchar_t caption[32] = {};
    GetMenuStringW(GetMenu(dialog()), 0, caption, 32, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(caption), L"&File");
}

}  // namespace
