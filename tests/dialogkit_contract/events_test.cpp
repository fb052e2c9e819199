// What a user's input and the program's own changes report, written once on the neutral
// input calls and run on both backends: clicks, keys and characters become the surface's
// events, and changes made through the surface fire none (text aside).
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "dialog_input.h"
#include "sample_events.h"

namespace {

using dialogkit::Event;
using dialogkit::kIdCancel;
using dialogkit::kIdOk;
namespace user = dialogkit::testing::user;
using Key = user::Key;

using Events = sample::RecordedEvents;
using sample::Fired;
using sample::kReportsOnlyWhatTheCaseCaused;

// The sample dialog starts with the box checked and option A chosen, so one click unchecks the
// box, and choosing B clears A as the other option of its group.
TEST_F(Events, ClicksReachButtonsBoxesAndOptions) {
    user::click(*surface, sample::kButton);
    user::click(*surface, sample::kCheck);
    user::click(*surface, sample::kOptionB);
    // Narrowed to clicks, so focus changes that come with clicking do not matter here.
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kButton, Event::Clicked},
                                           {sample::kCheck, Event::Clicked},
                                           {sample::kOptionB, Event::Clicked}}));
    EXPECT_EQ(surface->checkState(sample::kCheck), 0);
    EXPECT_EQ(surface->checkState(sample::kOptionB), 1);
    EXPECT_EQ(surface->checkState(sample::kOptionA), 0);
}

// Clearing the chosen option from code must not make the group choose another: both end at 0, a
// state the user's clicks alone do not bring about.
TEST_F(Events, OptionsOfAGroupCanAllBeClearedFromCode) {
    surface->setCheckState(sample::kOptionA, 0);
    EXPECT_EQ(surface->checkState(sample::kOptionA), 0);
    EXPECT_EQ(surface->checkState(sample::kOptionB), 0);
    EXPECT_TRUE(reported().empty());
}

// Two characters typed give two reports, one for each. Text set from code is reported as well, but
// only when it differs, so a handler that writes the same text back causes no further event.
TEST_F(Events, EditsReportTypedAndSetTextButNotTheSameTextAgain) {
    user::typeText(*surface, sample::kEdit, u"美国");
    EXPECT_EQ(surface->text(sample::kEdit), u"美国");
    EXPECT_EQ(reported(),
              (Fired{{sample::kEdit, Event::TextChanged}, {sample::kEdit, Event::TextChanged}}));
    fired.clear();
    surface->setText(sample::kEdit, u"美国");
    EXPECT_TRUE(reported().empty());
    surface->setText(sample::kEdit, u"3");
    EXPECT_EQ(reported(), (Fired{{sample::kEdit, Event::TextChanged}}));
}

struct KeyCase {
    const char* name;
    // The control that gets the focus and then the key.
    int focus;
    Key key;
    // Disables the OK button before the key is pressed.
    bool disableOk;
    // The whole report after the key; empty means that nothing may fire.
    Fired expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

// Events is already a gtest fixture, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Keys : public Events, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, EnterAndEscapeBecomeCommands) {
    const KeyCase& c = GetParam();
    if (c.disableOk) surface->setEnabled(kIdOk, false);
    surface->setFocus(c.focus);
    // Focus reports may arrive late. Letting them come in before the record is cleared leaves only
    // what the key causes.
    user::settle();
    fired.clear();
    user::pressKey(*surface, c.focus, c.key);
    EXPECT_EQ(reported(), c.expected);
}

// Enter means OK from an edit, a list and even a multi-line edit, where it adds no line. A focused
// push button takes Enter for itself, and a disabled OK swallows it without a click. Escape means
// Cancel wherever the focus is in these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(
        KeyCase{"EnterInAnEditIsOk", sample::kEdit, Key::Enter, false, {{kIdOk, Event::Clicked}}},
        KeyCase{"EnterWithOkDisabledDoesNothing", sample::kEdit, Key::Enter, true, {}},
        KeyCase{"EnterOnAPushButtonClicksIt",
                sample::kButton,
                Key::Enter,
                false,
                {{sample::kButton, Event::Clicked}}},
        KeyCase{"EnterInAListIsOk", sample::kList, Key::Enter, false, {{kIdOk, Event::Clicked}}},
        KeyCase{"EnterInAMultiLineEditIsOk",
                sample::kMultiLine,
                Key::Enter,
                false,
                {{kIdOk, Event::Clicked}}},
        KeyCase{"EscapeInAnEditIsCancel",
                sample::kSecondEdit,
                Key::Escape,
                false,
                {{kIdCancel, Event::Clicked}}},
        KeyCase{"EscapeOnACheckBoxIsCancel",
                sample::kCheck,
                Key::Escape,
                false,
                {{kIdCancel, Event::Clicked}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The close box only reports Cancel. The window stays until endDialog is called, so a handler may
// refuse to close, and the id given to endDialog is what endResult returns.
TEST_F(Events, TheCloseBoxIsCancelAndLeavesTheDecisionToTheHandler) {
    user::closeWindow(*surface);
    EXPECT_EQ(reported(), (Fired{{kIdCancel, Event::Clicked}}));
    EXPECT_TRUE(surface->isWindowShown());
    surface->endDialog(kIdCancel);
    EXPECT_FALSE(surface->isWindowShown());
    EXPECT_EQ(surface->endResult(), kIdCancel);
}

TEST_F(Events, KeysInsideAPageStayWithThePage) {
    // The page is a surface of its own, built with the dialog as its parent and the tab control as
    // its host.
    auto page = fakes.toolkit.build(sample::kPage, sample::catalog(), surface.get(), sample::kTabs);
    Fired pageFired;
    for (int id : {kIdOk, kIdCancel}) {
        // The id is captured by value, since the loop variable is gone by the time a key arrives.
        page->on(id, Event::Clicked,
                 [&pageFired, id] { pageFired.emplace_back(id, Event::Clicked); });
    }
    page->showWindow(true);
    user::pressKey(*page, sample::kEdit, Key::Enter);
    user::pressKey(*page, sample::kEdit, Key::Escape);
    EXPECT_EQ(pageFired, (Fired{{kIdOk, Event::Clicked}, {kIdCancel, Event::Clicked}}));
    // OK and Cancel of the page must not reach the dialog around it, which uses the same ids and
    // would otherwise end.
    EXPECT_TRUE(reported().empty());
}

class Lists : public Events {
  protected:
    void SetUp() override {
        // gtest calls only this override, so the base's set-up has to be called from here.
        Events::SetUp();
        // An index of -1 appends, so the rows keep this order and the third one has index 2.
        for (const char16_t* row : {u"英格兰", u"德意志", u"法国"})
            surface->insertItem(sample::kList, -1, row);
        for (const char16_t* row : {u"名字风格", u"英格兰风格"})
            surface->insertItem(sample::kDropDown, -1, row);
        // Known starting rows make the key tests exact: End takes the list from 0 to 2, and Down
        // takes the drop-down from 0 to 1.
        surface->setCurrentIndex(sample::kList, 0);
        surface->setCurrentIndex(sample::kDropDown, 0);
        // Filling and choosing from code report nothing, and each test on this fixture relies on
        // starting with an empty record.
        EXPECT_TRUE(reported().empty());
    }

    // Shared by the mouse and the key test, which must reach the same state. The text of a list or
    // drop-down is that of its chosen row.
    void expectTheLastRowAndTheSecondEntryChosen() {
        EXPECT_EQ(surface->currentIndex(sample::kList), 2);
        EXPECT_EQ(surface->itemText(sample::kList, 2), u"法国");
        EXPECT_EQ(surface->text(sample::kList), u"法国");
        EXPECT_EQ(surface->currentIndex(sample::kDropDown), 1);
        EXPECT_EQ(surface->text(sample::kDropDown), u"英格兰风格");
    }
};

TEST_F(Lists, ReportTheUsersMouseChoiceOnly) {
    user::chooseRow(*surface, sample::kList, 2);
    user::chooseRow(*surface, sample::kDropDown, 1);
    // The click into the list focuses it before it changes the row.
    const Fired focus = only(Event::FocusGained);
    // Asserted because front() on an empty record would be undefined.
    ASSERT_FALSE(focus.empty());
    EXPECT_EQ(focus.front(), std::make_pair(sample::kList, Event::FocusGained));
    EXPECT_EQ(only(Event::SelectionChanged), (Fired{{sample::kList, Event::SelectionChanged},
                                                    {sample::kDropDown, Event::SelectionChanged}}));
    // Where nothing else can slip into the record, the full sequence is compared too: one focus
    // report for the list, and none for the drop-down.
    if (kReportsOnlyWhatTheCaseCaused) {
        EXPECT_EQ(fired, (Fired{{sample::kList, Event::FocusGained},
                                {sample::kList, Event::SelectionChanged},
                                {sample::kDropDown, Event::SelectionChanged}}));
    }
    expectTheLastRowAndTheSecondEntryChosen();
}

TEST_F(Lists, ReportTheUsersKeysOnly) {
    surface->setFocus(sample::kList);
    user::settle();
    fired.clear();
    user::pressKey(*surface, sample::kList, Key::End);
    user::pressKey(*surface, sample::kDropDown, Key::Down);
    EXPECT_EQ(reported(), (Fired{{sample::kList, Event::SelectionChanged},
                                 {sample::kDropDown, Event::SelectionChanged}}));
    expectTheLastRowAndTheSecondEntryChosen();
    // Done after the reports are compared, so clearing the rows cannot affect them.
    surface->clearItems(sample::kList);
    EXPECT_EQ(surface->itemCount(sample::kList), 0);
}

TEST_F(Events, SlidersReportMovesAndThenTheirPainting) {
    surface->setRange(sample::kSlider, 0, 10);
    surface->setPosition(sample::kSlider, 3);
    user::paintNow(*surface, sample::kSlider);
    user::settle();
    // Only its presence is checked, as a control may paint more than once.
    EXPECT_FALSE(only(Event::SliderPainted).empty());
    EXPECT_TRUE(only(Event::SliderMoved).empty());  // no move from code
    if (kReportsOnlyWhatTheCaseCaused) {
        EXPECT_EQ(fired, (Fired{{sample::kSlider, Event::SliderPainted}}));
    }
    // The focus is set, settled and cleared away first, so that the record holds only the two key
    // moves and their painting.
    surface->setFocus(sample::kSlider);
    user::settle();
    fired.clear();
    user::pressKey(*surface, sample::kSlider, Key::Right);
    user::pressKey(*surface, sample::kSlider, Key::Right);
    EXPECT_EQ(only(Event::SliderMoved), (Fired{{sample::kSlider, Event::SliderMoved},
                                               {sample::kSlider, Event::SliderMoved}}));
    user::paintNow(*surface, sample::kSlider);
    user::settle();
    // Each move comes first and its painting after it, however often the control paints.
    Fired moveThenPaint;
    // Drops other events and folds repeats of the same one together: moved, painted, painted,
    // moved, painted becomes moved, painted, moved, painted. Two moves without a painting between
    // them would fold into one and fail the comparison.
    for (const auto& f : fired) {
        const bool slider = f.second == Event::SliderMoved || f.second == Event::SliderPainted;
        // The check for an empty list must come first, because back() needs an element.
        if (slider && (moveThenPaint.empty() || moveThenPaint.back() != f)) {
            moveThenPaint.push_back(f);
        }
    }
    EXPECT_EQ(moveThenPaint, (Fired{{sample::kSlider, Event::SliderMoved},
                                    {sample::kSlider, Event::SliderPainted},
                                    {sample::kSlider, Event::SliderMoved},
                                    {sample::kSlider, Event::SliderPainted}}));
    // Set to 3 from code, then moved one step right twice.
    EXPECT_EQ(surface->position(sample::kSlider), 5);
    // A position past the end is held at the range's upper limit, 10.
    surface->setPosition(sample::kSlider, 99);
    EXPECT_EQ(surface->position(sample::kSlider), 10);
}

// Both numbers are above 65535, so a range or position cut to 16 bits would not come back whole.
TEST_F(Events, ProgressBarsHoldTheirRangeAndPosition) {
    surface->setRange(sample::kProgress, 0, 409999);
    surface->setPosition(sample::kProgress, 200000);
    EXPECT_EQ(surface->range(sample::kProgress), std::make_pair(0, 409999));
    EXPECT_EQ(surface->position(sample::kProgress), 200000);
}

TEST_F(Events, TabsReportTheUsersChoiceOnly) {
    for (const char16_t* tab : {u"全局", u"名字", u"国家"})
        surface->insertItem(sample::kTabs, -1, tab);
    // Choosing a tab from code is silent; only the user's choice of the third tab below is
    // reported.
    surface->setCurrentIndex(sample::kTabs, 1);
    EXPECT_TRUE(reported().empty());
    user::chooseTab(*surface, sample::kTabs, 2);
    EXPECT_EQ(reported(), (Fired{{sample::kTabs, Event::SelectionChanged}}));
    EXPECT_EQ(surface->currentIndex(sample::kTabs), 2);
    EXPECT_EQ(surface->itemCount(sample::kTabs), 3);
    EXPECT_EQ(surface->itemText(sample::kTabs, 1), u"名字");
}

TEST_F(Events, TreesHoldItemDataAndRightClicksLeaveTheSelection) {
    using dialogkit::kTreeRoot;
    // The tree is top with the children file and second, and factor below file. The last argument
    // is the item's own data, read back below.
    const auto top = surface->insertTreeItem(sample::kTree, kTreeRoot, u"所有mp3文件", 0);
    const auto file = surface->insertTreeItem(sample::kTree, top, u"battle.mp3", 1);
    const auto factor = surface->insertTreeItem(sample::kTree, file, u"播放因子", 0);
    const auto second = surface->insertTreeItem(sample::kTree, top, u"peace.mp3", 1);
    surface->expandTreeItem(sample::kTree, top, true);
    EXPECT_EQ(surface->treeChild(sample::kTree, kTreeRoot), top);
    EXPECT_EQ(surface->treeChild(sample::kTree, top), file);
    EXPECT_EQ(surface->treeNextSibling(sample::kTree, file), second);
    // A handle of 0 means that there is no such item, here no further sibling and no child.
    EXPECT_EQ(surface->treeNextSibling(sample::kTree, second), 0u);
    EXPECT_EQ(surface->treeChild(sample::kTree, factor), 0u);
    EXPECT_EQ(surface->treeItemData(sample::kTree, file), 1);
    EXPECT_EQ(surface->treeItemText(sample::kTree, second), u"peace.mp3");
    EXPECT_TRUE(surface->isTreeItemExpanded(sample::kTree, top));
    // Expanding top leaves file closed. The Down key below depends on this: from file it goes to
    // second, where an open file would lead to factor.
    EXPECT_FALSE(surface->isTreeItemExpanded(sample::kTree, file));

    surface->selectTreeItem(sample::kTree, file);
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), file);
    EXPECT_TRUE(only(Event::SelectionChanged).empty());  // the surface's own choice
    surface->setFocus(sample::kTree);
    user::pressKey(*surface, sample::kTree, Key::Down);
    EXPECT_EQ(only(Event::SelectionChanged), (Fired{{sample::kTree, Event::SelectionChanged}}));
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), second);

    user::chooseTreeItem(*surface, sample::kTree, file);
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), file);
    // The user's choice of file is dropped from the record, so that the right click is judged
    // alone.
    fired.clear();

    // The click lands on second while file stays selected. A handler must therefore find the item
    // from the reported screen position, not from the selection.
    const dialogkit::Point clicked = user::rightClickTreeItem(*surface, sample::kTree, second);
    EXPECT_EQ(reported(), (Fired{{sample::kTree, Event::ContextMenu}}));
    EXPECT_EQ(lastArgs.screenPos.x, clicked.x);
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), file);
}

TEST_F(Events, TreeCheckBoxesCanBeAddedAfterBuilding) {
    const auto item = surface->insertTreeItem(sample::kTree, dialogkit::kTreeRoot, u"树形控件");
    // The style comes after the first item, which must still gain an unchecked box; an item
    // inserted later starts unchecked too.
    surface->addTreeStyle(sample::kTree, dialogkit::kTreeCheckBoxes);
    EXPECT_EQ(surface->treeItemCheck(sample::kTree, item), 0);
    surface->setTreeItemCheck(sample::kTree, item, 1);
    EXPECT_EQ(surface->treeItemCheck(sample::kTree, item), 1);
    const auto later = surface->insertTreeItem(sample::kTree, dialogkit::kTreeRoot, u"后来");
    EXPECT_EQ(surface->treeItemCheck(sample::kTree, later), 0);
}

TEST_F(Events, MenuCommandsArriveAsClicks) {
    user::chooseMenuCommand(*surface, sample::kMenuNew);
    // A menu command is the same event as a button click, told apart only by its id.
    EXPECT_EQ(reported(), (Fired{{sample::kMenuNew, Event::Clicked}}));
}

TEST_F(Events, MenuTextsChangeInPlaceAndKeepTheirStates) {
    // Only the texts change: the ids still find their items, the grayed one stays disabled, and
    // the command still reports.
    retitleMenus();
    EXPECT_EQ(surface->menuItemText(sample::kMenuNew), u"&New");
    EXPECT_EQ(surface->menuItemText(sample::kMenuGrayed), u"&Options");
    EXPECT_FALSE(surface->isMenuItemEnabled(sample::kMenuGrayed));
    user::chooseMenuCommand(*surface, sample::kMenuNew);
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kMenuNew, Event::Clicked}}));
}

TEST_F(Events, ALinkShowsItsTextAndReportsClicksAndEnter) {
    surface->setText(sample::kLink, u"<a>leaders@marvex.invalid</a>");
    // The text comes back with its tags, just as it was set.
    EXPECT_EQ(surface->text(sample::kLink), u"<a>leaders@marvex.invalid</a>");
    user::settle();
    user::clickLink(*surface, sample::kLink);
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kLink, Event::Clicked}}));
    fired.clear();
    surface->setFocus(sample::kLink);
    user::pressKey(*surface, sample::kLink, Key::Enter);
    // Enter on the link clicks the link alone; a click on OK would also show in this list and fail
    // it.
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kLink, Event::Clicked}}));
}

TEST_F(Events, FocusReportsTheControlThatGainedIt) {
    surface->setFocus(sample::kMultiLine);
    user::settle();
    if (kReportsOnlyWhatTheCaseCaused) {
        EXPECT_EQ(fired, (Fired{{sample::kMultiLine, Event::FocusGained}}));
    } else {
        // The display's own focus change for the shown window may come in first, late.
        const Fired focus = only(Event::FocusGained);
        ASSERT_FALSE(focus.empty());
        EXPECT_EQ(focus.back(), std::make_pair(sample::kMultiLine, Event::FocusGained));
    }
    EXPECT_EQ(surface->focusedControl(), sample::kMultiLine);
}

// The carriage return must survive: a control that keeps only "\n" inside has to give "\r\n" back.
TEST_F(Events, MultiLineTextKeepsItsLineEnds) {
    surface->setText(sample::kMultiLine, u"请在此输入factor\r\n内的代码");
    EXPECT_EQ(surface->text(sample::kMultiLine), u"请在此输入factor\r\n内的代码");
}

TEST_F(Events, DisabledAndHiddenControlsSayTheirOwnState) {
    surface->setEnabled(sample::kButton, false);
    EXPECT_FALSE(surface->isEnabled(sample::kButton));
    surface->showWindow(false);
    EXPECT_TRUE(surface->isShown(sample::kButton));  // its own flag, not its window's
    // The control's flag can be changed while its window is hidden.
    surface->setShown(sample::kButton, false);
    EXPECT_FALSE(surface->isShown(sample::kButton));
}

}  // namespace
