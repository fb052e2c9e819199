// Real messages through the real routing: clicks, keys and characters posted to controls
// become the surface's events, and changes made through the surface fire none (text aside).
#include <gtest/gtest.h>

#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <ostream>
#include <utility>
#include <vector>

#include "dialogkit_win32/test_access.h"
#include "sample_dialog.h"
#include "win32_input.h"
#include "win32_test_services.h"

namespace {

using dialogkit::Event;
using dialogkit::kIdCancel;
using dialogkit::kIdOk;
namespace win32 = dialogkit::win32;
namespace input = dialogkit::testing;

using Fired = std::vector<std::pair<int, Event>>;

class Events : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const auto& row : sample::kControls) listen(row.id);
        listen(sample::kMenuNew);
        surface->showWindow(true);
        SetActiveWindow(dialog());
        input::settle();
        fired.clear();
    }

    void listen(int id) {
        for (Event e :
             {Event::Clicked, Event::SelectionChanged, Event::TextChanged, Event::SliderMoved,
              Event::SliderPainted, Event::ContextMenu, Event::FocusGained}) {
            surface->on(id, e, [this](const dialogkit::EventArgs& a) {
                fired.emplace_back(a.control, a.event);
                lastArgs = a;
            });
        }
    }

    HWND w(int id) { return win32::controlWindow(*surface, id); }
    HWND dialog() { return win32::dialogWindow(*surface); }

    Fired only(Event kind) const {
        Fired kept;
        for (const auto& f : fired) {
            if (f.second == kind) kept.push_back(f);
        }
        return kept;
    }

    dialogkit::testing::Win32TestServices fakes;
    std::unique_ptr<dialogkit::Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
    Fired fired;
    dialogkit::EventArgs lastArgs;
};

TEST_F(Events, ClicksReachButtonsBoxesAndOptions) {
    input::click(w(sample::kButton));
    input::click(w(sample::kCheck));
    input::click(w(sample::kOptionB));
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kButton, Event::Clicked},
                                           {sample::kCheck, Event::Clicked},
                                           {sample::kOptionB, Event::Clicked}}));
    EXPECT_EQ(surface->checkState(sample::kCheck), 0);
    EXPECT_EQ(surface->checkState(sample::kOptionB), 1);
    EXPECT_EQ(surface->checkState(sample::kOptionA), 0);
}

TEST_F(Events, OptionsOfAGroupCanAllBeClearedFromCode) {
    surface->setCheckState(sample::kOptionA, 0);
    EXPECT_EQ(surface->checkState(sample::kOptionA), 0);
    EXPECT_EQ(surface->checkState(sample::kOptionB), 0);
    EXPECT_TRUE(only(Event::Clicked).empty());
}

TEST_F(Events, EditsReportTypedAndSetTextButNotTheSameTextAgain) {
    input::typeText(w(sample::kEdit), u"美国");
    EXPECT_EQ(surface->text(sample::kEdit), u"美国");
    EXPECT_EQ(only(Event::TextChanged),
              (Fired{{sample::kEdit, Event::TextChanged}, {sample::kEdit, Event::TextChanged}}));
    fired.clear();
    surface->setText(sample::kEdit, u"美国");
    EXPECT_TRUE(only(Event::TextChanged).empty());
    surface->setText(sample::kEdit, u"3");
    EXPECT_EQ(only(Event::TextChanged), (Fired{{sample::kEdit, Event::TextChanged}}));
}

struct KeyCase {
    const char* name;
    int focus;
    UINT key;
    bool disableOk;
    Fired expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class Keys : public Events, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, EnterAndEscapeBecomeCommands) {
    const KeyCase& c = GetParam();
    if (c.disableOk) surface->setEnabled(kIdOk, false);
    surface->setFocus(c.focus);
    input::settle();
    fired.clear();
    input::pressKey(w(c.focus), c.key);
    EXPECT_EQ(only(Event::Clicked), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(
        KeyCase{"EnterInAnEditIsOk", sample::kEdit, VK_RETURN, false, {{kIdOk, Event::Clicked}}},
        KeyCase{"EnterWithOkDisabledDoesNothing", sample::kEdit, VK_RETURN, true, {}},
        KeyCase{"EnterOnAPushButtonClicksIt",
                sample::kButton,
                VK_RETURN,
                false,
                {{sample::kButton, Event::Clicked}}},
        KeyCase{"EnterInAListIsOk", sample::kList, VK_RETURN, false, {{kIdOk, Event::Clicked}}},
        KeyCase{"EnterInAMultiLineEditIsOk",
                sample::kMultiLine,
                VK_RETURN,
                false,
                {{kIdOk, Event::Clicked}}},
        KeyCase{"EscapeInAnEditIsCancel",
                sample::kSecondEdit,
                VK_ESCAPE,
                false,
                {{kIdCancel, Event::Clicked}}},
        KeyCase{"EscapeOnACheckBoxIsCancel",
                sample::kCheck,
                VK_ESCAPE,
                false,
                {{kIdCancel, Event::Clicked}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Events, TheCloseBoxIsCancelAndLeavesTheDecisionToTheHandler) {
    SendMessageW(dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
    input::settle();
    EXPECT_EQ(only(Event::Clicked), (Fired{{kIdCancel, Event::Clicked}}));
    EXPECT_TRUE(surface->isWindowShown());
    surface->endDialog(kIdCancel);
    EXPECT_FALSE(surface->isWindowShown());
    EXPECT_EQ(surface->endResult(), kIdCancel);
}

TEST_F(Events, KeysInsideAPageStayWithThePage) {
    auto page = fakes.toolkit.build(sample::kPage, sample::catalog(), surface.get(), sample::kTabs);
    Fired pageFired;
    for (int id : {kIdOk, kIdCancel}) {
        page->on(id, Event::Clicked,
                 [&pageFired, id] { pageFired.emplace_back(id, Event::Clicked); });
    }
    page->showWindow(true);
    const HWND edit = win32::controlWindow(*page, sample::kEdit);
    input::pressKey(edit, VK_RETURN);
    input::pressKey(edit, VK_ESCAPE);
    EXPECT_EQ(pageFired, (Fired{{kIdOk, Event::Clicked}, {kIdCancel, Event::Clicked}}));
    EXPECT_TRUE(only(Event::Clicked).empty());
}

TEST_F(Events, ListsReportTheUsersChoiceOnly) {
    for (const char16_t* row : {u"英格兰", u"德意志", u"法国"})
        surface->insertItem(sample::kList, -1, row);
    for (const char16_t* row : {u"名字风格", u"英格兰风格"})
        surface->insertItem(sample::kDropDown, -1, row);
    surface->setCurrentIndex(sample::kList, 0);
    surface->setCurrentIndex(sample::kDropDown, 0);
    EXPECT_TRUE(only(Event::SelectionChanged).empty());
    surface->setFocus(sample::kList);
    input::pressKey(w(sample::kList), VK_END);
    input::pressKey(w(sample::kDropDown), VK_DOWN);
    EXPECT_EQ(only(Event::SelectionChanged), (Fired{{sample::kList, Event::SelectionChanged},
                                                    {sample::kDropDown, Event::SelectionChanged}}));
    EXPECT_EQ(surface->currentIndex(sample::kList), 2);
    EXPECT_EQ(surface->itemText(sample::kList, 2), u"法国");
    EXPECT_EQ(surface->text(sample::kList), u"法国");
    EXPECT_EQ(surface->currentIndex(sample::kDropDown), 1);
    EXPECT_EQ(surface->text(sample::kDropDown), u"英格兰风格");
    surface->clearItems(sample::kList);
    EXPECT_EQ(surface->itemCount(sample::kList), 0);
}

TEST_F(Events, SlidersReportMovesAndThenTheirPainting) {
    surface->setRange(sample::kSlider, 0, 10);
    surface->setPosition(sample::kSlider, 3);
    UpdateWindow(w(sample::kSlider));
    input::settle();
    EXPECT_FALSE(only(Event::SliderPainted).empty());  // no move from code
    EXPECT_TRUE(only(Event::SliderMoved).empty());
    surface->setFocus(sample::kSlider);
    input::settle();
    fired.clear();
    input::pressKey(w(sample::kSlider), VK_RIGHT);
    input::pressKey(w(sample::kSlider), VK_RIGHT);
    EXPECT_EQ(only(Event::SliderMoved), (Fired{{sample::kSlider, Event::SliderMoved},
                                               {sample::kSlider, Event::SliderMoved}}));
    UpdateWindow(w(sample::kSlider));
    EXPECT_FALSE(only(Event::SliderPainted).empty());
    EXPECT_EQ(surface->position(sample::kSlider), 5);
    surface->setPosition(sample::kSlider, 99);
    EXPECT_EQ(surface->position(sample::kSlider), 10);
}

TEST_F(Events, ProgressBarsHoldTheirRangeAndPosition) {
    surface->setRange(sample::kProgress, 0, 409999);
    surface->setPosition(sample::kProgress, 200000);
    EXPECT_EQ(surface->range(sample::kProgress), std::make_pair(0, 409999));
    EXPECT_EQ(surface->position(sample::kProgress), 200000);
}

TEST_F(Events, TabsReportTheUsersChoiceOnly) {
    for (const char16_t* tab : {u"全局", u"名字", u"国家"})
        surface->insertItem(sample::kTabs, -1, tab);
    surface->setCurrentIndex(sample::kTabs, 1);
    EXPECT_TRUE(only(Event::SelectionChanged).empty());
    RECT third{};
    TabCtrl_GetItemRect(w(sample::kTabs), 2, &third);
    input::leftClick(w(sample::kTabs),
                     {(third.left + third.right) / 2, (third.top + third.bottom) / 2});
    EXPECT_EQ(only(Event::SelectionChanged), (Fired{{sample::kTabs, Event::SelectionChanged}}));
    EXPECT_EQ(surface->currentIndex(sample::kTabs), 2);
    EXPECT_EQ(surface->itemCount(sample::kTabs), 3);
    EXPECT_EQ(surface->itemText(sample::kTabs, 1), u"名字");
}

TEST_F(Events, TreesHoldItemDataAndRightClicksLeaveTheSelection) {
    using dialogkit::kTreeRoot;
    const auto top = surface->insertTreeItem(sample::kTree, kTreeRoot, u"所有mp3文件", 0);
    const auto file = surface->insertTreeItem(sample::kTree, top, u"battle.mp3", 1);
    const auto factor = surface->insertTreeItem(sample::kTree, file, u"播放因子", 0);
    const auto second = surface->insertTreeItem(sample::kTree, top, u"peace.mp3", 1);
    surface->expandTreeItem(sample::kTree, top, true);
    EXPECT_EQ(surface->treeChild(sample::kTree, kTreeRoot), top);
    EXPECT_EQ(surface->treeChild(sample::kTree, top), file);
    EXPECT_EQ(surface->treeNextSibling(sample::kTree, file), second);
    EXPECT_EQ(surface->treeNextSibling(sample::kTree, second), 0u);
    EXPECT_EQ(surface->treeChild(sample::kTree, factor), 0u);
    EXPECT_EQ(surface->treeItemData(sample::kTree, file), 1);
    EXPECT_EQ(surface->treeItemText(sample::kTree, second), u"peace.mp3");
    EXPECT_TRUE(surface->isTreeItemExpanded(sample::kTree, top));
    EXPECT_FALSE(surface->isTreeItemExpanded(sample::kTree, file));

    surface->selectTreeItem(sample::kTree, file);
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), file);
    EXPECT_TRUE(only(Event::SelectionChanged).empty());  // the surface's own choice
    surface->setFocus(sample::kTree);
    input::pressKey(w(sample::kTree), VK_DOWN);
    EXPECT_EQ(only(Event::SelectionChanged), (Fired{{sample::kTree, Event::SelectionChanged}}));
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), second);
    fired.clear();

    RECT row{};
    TreeView_GetItemRect(w(sample::kTree), reinterpret_cast<HTREEITEM>(file), &row, TRUE);
    input::rightClick(w(sample::kTree), {row.left + 2, (row.top + row.bottom) / 2});
    EXPECT_EQ(only(Event::ContextMenu), (Fired{{sample::kTree, Event::ContextMenu}}));
    POINT screen{row.left + 2, (row.top + row.bottom) / 2};
    ClientToScreen(w(sample::kTree), &screen);
    EXPECT_EQ(lastArgs.screenPos.x, screen.x);
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), second);
}

TEST_F(Events, TreeCheckBoxesCanBeAddedAfterBuilding) {
    const auto item = surface->insertTreeItem(sample::kTree, dialogkit::kTreeRoot, u"树形控件");
    surface->addTreeStyle(sample::kTree, dialogkit::kTreeCheckBoxes);
    EXPECT_NE(GetWindowLongW(w(sample::kTree), GWL_STYLE) & TVS_CHECKBOXES, 0);
    EXPECT_EQ(surface->treeItemCheck(sample::kTree, item), 0);
    surface->setTreeItemCheck(sample::kTree, item, 1);
    EXPECT_EQ(surface->treeItemCheck(sample::kTree, item), 1);
    const auto later = surface->insertTreeItem(sample::kTree, dialogkit::kTreeRoot, u"后来");
    EXPECT_EQ(surface->treeItemCheck(sample::kTree, later), 0);
}

TEST_F(Events, MenuCommandsArriveAsClicks) {
    PostMessageW(dialog(), WM_COMMAND, MAKEWPARAM(sample::kMenuNew, 0), 0);
    input::settle();
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kMenuNew, Event::Clicked}}));
}

TEST_F(Events, ALinkShowsItsTextAndReportsClicksAndEnter) {
    surface->setText(sample::kLink, u"<a>leaders@marvex.invalid</a>");
    EXPECT_EQ(surface->text(sample::kLink), u"<a>leaders@marvex.invalid</a>");
    input::settle();
    input::leftClick(w(sample::kLink), {4, 4});
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kLink, Event::Clicked}}));
    fired.clear();
    surface->setFocus(sample::kLink);
    input::pressKey(w(sample::kLink), VK_RETURN);
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kLink, Event::Clicked}}));
}

TEST_F(Events, FocusReportsTheControlThatGainedIt) {
    surface->setFocus(sample::kMultiLine);
    input::settle();
    // The display's own focus change for the shown window may come in first, late.
    const Fired focus = only(Event::FocusGained);
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.back(), std::make_pair(sample::kMultiLine, Event::FocusGained));
    EXPECT_EQ(surface->focusedControl(), sample::kMultiLine);
}

TEST_F(Events, MultiLineTextKeepsItsLineEnds) {
    surface->setText(sample::kMultiLine, u"请在此输入factor\r\n内的代码");
    EXPECT_EQ(surface->text(sample::kMultiLine), u"请在此输入factor\r\n内的代码");
}

TEST_F(Events, DisabledAndHiddenControlsSayTheirOwnState) {
    surface->setEnabled(sample::kButton, false);
    EXPECT_FALSE(surface->isEnabled(sample::kButton));
    surface->showWindow(false);
    EXPECT_TRUE(surface->isShown(sample::kButton));  // its own flag, not its window's
    surface->setShown(sample::kButton, false);
    EXPECT_FALSE(surface->isShown(sample::kButton));
}

}  // namespace

namespace {

// Commands a program adds to the window's system menu.
constexpr int kSystemFirst = 1901;
constexpr int kSystemSecond = 1902;
constexpr dialogkit::MenuItemSpec kSystemItems[] = {
    {kSystemFirst, u"中文", dialogkit::MenuItemKind::Radio, false, true},
    {kSystemSecond, u"English", dialogkit::MenuItemKind::Radio},
};
constexpr dialogkit::MenuSpec kSystemMenu{u"", kSystemItems};

TEST_F(Events, SystemMenuItemsArriveAsClicksAndShowTheirChecks) {
    listen(kSystemFirst);
    listen(kSystemSecond);
    surface->addSystemMenuItems(kSystemMenu);
    const HMENU system = GetSystemMenu(dialog(), FALSE);
    wchar_t text[32] = {};
    GetMenuStringW(system, kSystemSecond, text, 32, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(text), L"English");
    EXPECT_TRUE(surface->isMenuItemChecked(kSystemFirst));
    EXPECT_FALSE(surface->isMenuItemChecked(kSystemSecond));

    // What the system sends when the user picks the item from the system menu.
    PostMessageW(dialog(), WM_SYSCOMMAND, kSystemSecond, 0);
    input::settle();
    EXPECT_EQ(only(Event::Clicked), (Fired{{kSystemSecond, Event::Clicked}}));

    surface->setMenuItemChecked(kSystemFirst, false);
    surface->setMenuItemChecked(kSystemSecond, true);
    EXPECT_FALSE(surface->isMenuItemChecked(kSystemFirst));
    EXPECT_TRUE(surface->isMenuItemChecked(kSystemSecond));
}

TEST_F(Events, MenuTextsChangeInPlaceAndKeepTheirStates) {
    const dialogkit::MenuItemSpec items[] = {
        {sample::kMenuNew, u"&New"},
        {0, {}, dialogkit::MenuItemKind::Separator},
        {sample::kMenuGrayed, u"&Options"},
    };
    const dialogkit::MenuSpec menus[] = {{u"&File", items}};
    surface->setMenuTexts({170, menus});
    EXPECT_EQ(surface->menuItemText(sample::kMenuNew), u"&New");
    EXPECT_EQ(surface->menuItemText(sample::kMenuGrayed), u"&Options");
    EXPECT_FALSE(surface->isMenuItemEnabled(sample::kMenuGrayed));
    wchar_t caption[32] = {};
    GetMenuStringW(GetMenu(dialog()), 0, caption, 32, MF_BYPOSITION);
    EXPECT_EQ(std::wstring(caption), L"&File");
}

}  // namespace
