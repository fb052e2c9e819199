/*
 * Drives a dialog built from the sample template with simulated mouse, keyboard and accessibility
 * input and checks which events its surface reports. The fixture subscribes to the controls, shows
 * the window and logs each event as a pair of control and kind; a test acts, then compares the log
 * and the state the surface returns. The recurring rule is that a user's change is reported while
 * most changes made from code are silent; edits, focus and slider painting are the exceptions seen
 * here. Tests clear the log after their own preparations, so the order of clearing and acting
 * matters.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <ostream>
#include <utility>
#include <vector>

#include "dialogkit_qt/qt_widgets.h"
#include "dialogkit_qt/test_access.h"
#include "qt_input.h"
#include "sample_dialog.h"
#include "test_services.h"

namespace {

using dialogkit::Event;
using dialogkit::kIdCancel;
using dialogkit::kIdOk;
namespace qt = dialogkit::qt;
namespace input = dialogkit::testing;

using Fired = std::vector<std::pair<int, Event>>;

class Events : public ::testing::Test {
  protected:
    void SetUp() override {
        // Handlers are attached before the window is shown; whatever showing it reports is thrown
        // away at the end of the set-up.
        for (const auto& row : sample::kControls) listen(row.id);
        listen(sample::kMenuNew);
        surface->showWindow(true);
        QWidget* window = qt::window(*surface);
        // Qt gives keyboard focus only inside the active window, so without this the focus and key
        // tests would have nothing to report.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        input::settle();
        fired.clear();
    }

    void listen(int id) {
        for (Event e :
             {Event::Clicked, Event::SelectionChanged, Event::TextChanged, Event::SliderMoved,
              Event::SliderPainted, Event::ContextMenu, Event::FocusGained}) {
            // Logs the control named in the arguments, not the id subscribed to, so an event
            // delivered with the wrong control number shows up in the comparison.
            surface->on(id, e, [this](const dialogkit::EventArgs& a) {
                fired.emplace_back(a.control, a.event);
                lastArgs = a;
            });
        }
    }

    QWidget* w(int id) { return qt::widget(*surface, id); }

    // Keeps the order of arrival and drops the other kinds. Clicking a control may also move the
    // focus, and that event would upset a comparison meant for clicks alone.
    Fired only(Event kind) const {
        Fired kept;
        for (const auto& f : fired) {
            if (f.second == kind) kept.push_back(f);
        }
        return kept;
    }

    // Declared before the surface because its toolkit builds the surface in the next initializer,
    // and members are destroyed in reverse, so the toolkit outlives what it built.
    dialogkit::testing::TestServices fakes;
    std::unique_ptr<dialogkit::Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
    Fired fired;
    dialogkit::EventArgs lastArgs;
};

TEST_F(Events, ClicksReachButtonsBoxesAndOptions) {
    input::clickCenter(w(sample::kButton));
    input::clickButton(w(sample::kCheck));
    input::clickButton(w(sample::kOptionB));
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kButton, Event::Clicked},
                                           {sample::kCheck, Event::Clicked},
                                           {sample::kOptionB, Event::Clicked}}));
    // The template starts this box checked, so a single click clears it. Choosing option B in turn
    // clears option A, without a click reported for A.
    EXPECT_EQ(surface->checkState(sample::kCheck), 0);
    EXPECT_EQ(surface->checkState(sample::kOptionB), 1);
    EXPECT_EQ(surface->checkState(sample::kOptionA), 0);
}

// Each way a user changes a check box reports one click, and only the surface's own change
// reports none: an assistive tool's toggle action changes the box without clicking it.
TEST_F(Events, EveryWayACheckBoxChangesReportsOneClick) {
    QWidget* box = w(sample::kCheck);
    const Fired oneClick{{sample::kCheck, Event::Clicked}};

    ASSERT_TRUE(input::toggleByAccessibility(box));
    EXPECT_EQ(only(Event::Clicked), oneClick);
    EXPECT_EQ(surface->checkState(sample::kCheck), 0);

    fired.clear();
    input::clickButton(box);
    EXPECT_EQ(only(Event::Clicked), oneClick);
    EXPECT_EQ(surface->checkState(sample::kCheck), 1);

    fired.clear();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(only(Event::Clicked), oneClick);
    EXPECT_EQ(surface->checkState(sample::kCheck), 0);

    fired.clear();
    // The box was just cleared by the space key, so this is a real change from 0 to 1 and the
    // silence is not for want of one.
    surface->setCheckState(sample::kCheck, 1);
    EXPECT_TRUE(fired.empty());
}

// A check box is its whole rectangle, as on the platform, where the box is a window of the
// template's size: an assistive tool sees a box without a caption at its template size and a
// captioned one at its full width, and a click at the far end of the rectangle, away from
// indicator and caption, still hits it. Qt's styles make both the indicator and caption only.
TEST_F(Events, CheckBoxesAreTheirWholeRectangle) {
    for (const int id : {sample::kGroupCheck, sample::kCheck}) {
        SCOPED_TRACE(id);
        QWidget* box = w(id);
        // Accessibility rectangles are in screen coordinates, so the box's own corner is mapped
        // before the two are compared.
        const QRect whole(box->mapToGlobal(QPoint(0, 0)), box->size());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->rect(), whole);
        fired.clear();
        // The two boxes need not start alike, so the state is compared with the one before the
        // click. The click lands on the last pixel inside: a widget of width w ends at w - 1.
        const int before = surface->checkState(id);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                          QPoint(box->width() - 1, box->height() - 1));
        EXPECT_EQ(only(Event::Clicked), (Fired{{id, Event::Clicked}}));
        EXPECT_NE(surface->checkState(id), before);
    }
}

TEST_F(Events, OptionsOfAGroupCanAllBeClearedFromCode) {
    // Qt by itself refuses to uncheck the checked button of an exclusive group, so a group with no
    // option set is a state the surface has to provide for.
    surface->setCheckState(sample::kOptionA, 0);
    EXPECT_EQ(surface->checkState(sample::kOptionA), 0);
    EXPECT_EQ(surface->checkState(sample::kOptionB), 0);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Events, EditsReportTypedAndSetTextButNotTheSameTextAgain) {
    input::typeText(w(sample::kEdit), QStringLiteral("美国"));
    EXPECT_EQ(surface->text(sample::kEdit), u"美国");
    // One event for each of the two characters typed. Setting the same text afterwards reports
    // none, while a different text set from code reports one.
    EXPECT_EQ(fired,
              (Fired{{sample::kEdit, Event::TextChanged}, {sample::kEdit, Event::TextChanged}}));
    fired.clear();
    surface->setText(sample::kEdit, u"美国");
    EXPECT_TRUE(fired.empty());
    surface->setText(sample::kEdit, u"3");
    EXPECT_EQ(fired, (Fired{{sample::kEdit, Event::TextChanged}}));
}

struct KeyCase {
    const char* name;
    int focus;
    Qt::Key key;
    bool disableOk;
    // The whole log expected after the key, in order; empty when the key must do nothing.
    Fired expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class Keys : public Events, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, EnterAndEscapeBecomeCommands) {
    const KeyCase& c = GetParam();
    if (c.disableOk) surface->setEnabled(kIdOk, false);
    // Moving the focus reports FocusGained, hence the clearing after it. The log is then compared
    // unfiltered, so a line break typed into the multi-line edit would show as TextChanged and
    // fail the case.
    surface->setFocus(c.focus);
    fired.clear();
    input::pressKey(w(c.focus), c.key);
    EXPECT_EQ(fired, c.expected);
}

// Enter goes to OK from an edit, a list and even a multi-line edit, but a focused push button
// takes it for itself. With OK disabled, Enter is swallowed: no click on OK, and none on another
// control either. Escape becomes Cancel whichever of the tested controls has the focus.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(
        KeyCase{
            "EnterInAnEditIsOk", sample::kEdit, Qt::Key_Return, false, {{kIdOk, Event::Clicked}}},
        KeyCase{"EnterWithOkDisabledDoesNothing", sample::kEdit, Qt::Key_Return, true, {}},
        KeyCase{"EnterOnAPushButtonClicksIt",
                sample::kButton,
                Qt::Key_Enter,
                false,
                {{sample::kButton, Event::Clicked}}},
        KeyCase{
            "EnterInAListIsOk", sample::kList, Qt::Key_Return, false, {{kIdOk, Event::Clicked}}},
        KeyCase{"EnterInAMultiLineEditIsOk",
                sample::kMultiLine,
                Qt::Key_Return,
                false,
                {{kIdOk, Event::Clicked}}},
        KeyCase{"EscapeInAnEditIsCancel",
                sample::kSecondEdit,
                Qt::Key_Escape,
                false,
                {{kIdCancel, Event::Clicked}}},
        KeyCase{"EscapeOnACheckBoxIsCancel",
                sample::kCheck,
                Qt::Key_Escape,
                false,
                {{kIdCancel, Event::Clicked}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Events, TheCloseBoxIsCancelAndLeavesTheDecisionToTheHandler) {
    // Closing only asks: it arrives as a click on Cancel and the window stays up. It is endDialog
    // that hides the window and sets the result, so a handler may refuse to close.
    qt::window(*surface)->close();
    EXPECT_EQ(fired, (Fired{{kIdCancel, Event::Clicked}}));
    EXPECT_TRUE(surface->isWindowShown());
    surface->endDialog(kIdCancel);
    EXPECT_FALSE(surface->isWindowShown());
    EXPECT_EQ(surface->endResult(), kIdCancel);
}

TEST_F(Events, KeysInsideAPageStayWithThePage) {
    // The page is a surface of its own, set into the tab control, and shares the ids of OK, Cancel
    // and the edit with the dialog. Its clicks go to a separate log, so a key that reached the
    // dialog instead would be found in the fixture's.
    auto page = fakes.toolkit.build(sample::kPage, sample::catalog(), surface.get(), sample::kTabs);
    Fired pageFired;
    for (int id : {kIdOk, kIdCancel}) {
        page->on(id, Event::Clicked,
                 [&pageFired, id] { pageFired.emplace_back(id, Event::Clicked); });
    }
    page->showWindow(true);
    QWidget* edit = qt::widget(*page, sample::kEdit);
    input::pressKey(edit, Qt::Key_Return);
    input::pressKey(edit, Qt::Key_Escape);
    EXPECT_EQ(pageFired, (Fired{{kIdOk, Event::Clicked}, {kIdCancel, Event::Clicked}}));
    EXPECT_TRUE(fired.empty());
}

TEST_F(Events, ListsReportTheUsersChoiceOnly) {
    for (const char16_t* row : {u"英格兰", u"德意志", u"法国"})
        surface->insertItem(sample::kList, -1, row);
    for (const char16_t* row : {u"名字风格", u"英格兰风格"})
        surface->insertItem(sample::kDropDown, -1, row);
    surface->setCurrentIndex(sample::kList, 0);
    surface->setCurrentIndex(sample::kDropDown, 0);
    EXPECT_TRUE(fired.empty());
    input::chooseRow(w(sample::kList), 2);
    input::chooseRow(w(sample::kDropDown), 1);
    // Choosing a row in the list also moves the focus there, and that is reported before the
    // selection. For the drop-down only the selection is expected.
    EXPECT_EQ(fired, (Fired{{sample::kList, Event::FocusGained},
                            {sample::kList, Event::SelectionChanged},
                            {sample::kDropDown, Event::SelectionChanged}}));
    EXPECT_EQ(surface->currentIndex(sample::kList), 2);
    EXPECT_EQ(surface->itemText(sample::kList, 2), u"法国");
    EXPECT_EQ(surface->currentIndex(sample::kDropDown), 1);
}

TEST_F(Events, SlidersReportMovesAndThenTheirPainting) {
    surface->setRange(sample::kSlider, 0, 10);
    surface->setPosition(sample::kSlider, 3);
    input::settle();
    // Setting range and position gives one painting between them.
    EXPECT_EQ(fired, (Fired{{sample::kSlider, Event::SliderPainted}}));  // no move from code
    fired.clear();
    // Taking the focus is reported too and can repaint the slider, so both are let through and
    // cleared before the keys are pressed.
    surface->setFocus(sample::kSlider);
    input::settle();
    fired.clear();
    input::pressKey(w(sample::kSlider), Qt::Key_Right);
    input::pressKey(w(sample::kSlider), Qt::Key_Right);
    // No settling yet, so the log holds the two moves alone; the painting follows once pending
    // events run. Each key moves by one, from 3 to 5.
    EXPECT_EQ(fired, (Fired{{sample::kSlider, Event::SliderMoved},
                            {sample::kSlider, Event::SliderMoved}}));
    input::settle();
    // Asserted, not expected, because the next line reads the third entry.
    ASSERT_GE(fired.size(), 3u);
    EXPECT_EQ(fired[2], std::make_pair(sample::kSlider, Event::SliderPainted));
    EXPECT_EQ(surface->position(sample::kSlider), 5);
    surface->setPosition(sample::kSlider, 99);
    EXPECT_EQ(surface->position(sample::kSlider), 10);
}

TEST_F(Events, ASliderAskedPastTheEndItSitsAtRepaints) {
    surface->setRange(sample::kSlider, 0, 10);
    surface->setPosition(sample::kSlider, 10);
    input::settle();
    input::settle();
    fired.clear();
    // 99 is held to the end of the range, 10, where the slider already sits. The value does not
    // change, yet one painting must follow; asking for 10 itself, further down, must cause none.
    surface->setPosition(sample::kSlider, 99);
    input::settle();
    EXPECT_EQ(only(Event::SliderPainted), (Fired{{sample::kSlider, Event::SliderPainted}}));
    EXPECT_EQ(surface->position(sample::kSlider), 10);
    input::settle();
    fired.clear();
    surface->setPosition(sample::kSlider, 10);  // where it is: nothing to redraw
    input::settle();
    EXPECT_TRUE(only(Event::SliderPainted).empty());
}

TEST_F(Events, TabsReportTheUsersChoiceOnly) {
    for (const char16_t* tab : {u"全局", u"名字", u"国家"})
        surface->insertItem(sample::kTabs, -1, tab);
    surface->setCurrentIndex(sample::kTabs, 1);
    EXPECT_TRUE(fired.empty());
    auto* bar = static_cast<qt::TabControlWidget*>(w(sample::kTabs))->bar();
    // The tabs were picked from code without an event; a click on the third, index 2, must report
    // exactly one, with no focus event beside it.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(2).center());
    EXPECT_EQ(fired, (Fired{{sample::kTabs, Event::SelectionChanged}}));
    EXPECT_EQ(surface->currentIndex(sample::kTabs), 2);
    EXPECT_EQ(surface->itemCount(sample::kTabs), 3);
}

TEST_F(Events, TreesHoldItemDataAndRightClicksLeaveTheSelection) {
    using dialogkit::kTreeRoot;
    const auto top = surface->insertTreeItem(sample::kTree, kTreeRoot, u"所有mp3文件", 0);
    const auto file = surface->insertTreeItem(sample::kTree, top, u"battle.mp3", 1);
    const auto factor = surface->insertTreeItem(sample::kTree, file, u"播放因子", 0);
    const auto second = surface->insertTreeItem(sample::kTree, top, u"peace.mp3", 1);
    // Rows under a closed item have no place on screen, so the rectangles taken below depend on
    // this. The children were added to top, battle.mp3 first.
    surface->expandTreeItem(sample::kTree, top, true);
    EXPECT_EQ(surface->treeChild(sample::kTree, kTreeRoot), top);
    EXPECT_EQ(surface->treeChild(sample::kTree, top), file);
    EXPECT_EQ(surface->treeNextSibling(sample::kTree, file), second);
    // 0 stands for no item, both after the last sibling and below an item without children.
    EXPECT_EQ(surface->treeNextSibling(sample::kTree, second), 0u);
    EXPECT_EQ(surface->treeChild(sample::kTree, factor), 0u);
    EXPECT_EQ(surface->treeItemData(sample::kTree, file), 1);
    EXPECT_EQ(surface->treeItemText(sample::kTree, second), u"peace.mp3");
    EXPECT_TRUE(surface->isTreeItemExpanded(sample::kTree, top));
    EXPECT_FALSE(surface->isTreeItemExpanded(sample::kTree, file));

    auto* tree = static_cast<QTreeWidget*>(w(sample::kTree));
    const QRect fileRow = tree->visualItemRect(tree->topLevelItem(0)->child(0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, fileRow.center());
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), file);
    fired.clear();

    const QRect secondRow = tree->visualItemRect(tree->topLevelItem(0)->child(1));
    // The simulated press does not bring a context menu request with it, so one is sent by hand.
    // Both go to the viewport, which receives the mouse in Qt's item views and in whose
    // coordinates the row rectangles are given.
    QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::NoModifier, secondRow.center());
    QContextMenuEvent menu(QContextMenuEvent::Mouse, secondRow.center(),
                           tree->viewport()->mapToGlobal(secondRow.center()));
    QApplication::sendEvent(tree->viewport(), &menu);
    // The comparison is unfiltered: a SelectionChanged from the right press would fail it. The
    // position reported is in screen coordinates, and the first file stays selected although the
    // second was clicked.
    EXPECT_EQ(fired, (Fired{{sample::kTree, Event::ContextMenu}}));
    EXPECT_EQ(lastArgs.screenPos.x, tree->viewport()->mapToGlobal(secondRow.center()).x());
    EXPECT_EQ(surface->selectedTreeItem(sample::kTree), file);
}

TEST_F(Events, TreeCheckBoxesCanBeAddedAfterBuilding) {
    const auto item = surface->insertTreeItem(sample::kTree, dialogkit::kTreeRoot, u"树形控件");
    // The item exists before the style is added, so boxes must also be given to items already in
    // the tree, and they start unchecked.
    surface->addTreeStyle(sample::kTree, dialogkit::kTreeCheckBoxes);
    EXPECT_EQ(surface->treeItemCheck(sample::kTree, item), 0);
    surface->setTreeItemCheck(sample::kTree, item, 1);
    EXPECT_EQ(surface->treeItemCheck(sample::kTree, item), 1);
}

TEST_F(Events, MenuCommandsArriveAsClicks) {
    qt::menuAction(*surface, sample::kMenuNew)->trigger();
    EXPECT_EQ(fired, (Fired{{sample::kMenuNew, Event::Clicked}}));
}

TEST_F(Events, ALinkShowsItsTextAndReportsAClick) {
    surface->setText(sample::kLink, u"<a>leaders@marvex.invalid</a>");
    EXPECT_EQ(surface->text(sample::kLink), u"<a>leaders@marvex.invalid</a>");
    auto* label = static_cast<QLabel*>(w(sample::kLink));
    // The label may hold its own form of the opening tag, so only the end of the link is looked
    // for, while the surface returns the text as it was set.
    EXPECT_TRUE(label->text().contains(QStringLiteral(">leaders@marvex.invalid</a>")));
    input::settle();
    // Close to the left edge and at half height, to hit the words and not the empty rest of the
    // label.
    QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, QPoint(8, label->height() / 2));
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kLink, Event::Clicked}}));
}

TEST_F(Events, FocusReportsTheControlThatGainedIt) {
    surface->setFocus(sample::kMultiLine);
    // Unlike a selection or a check state, focus set from code is reported.
    EXPECT_EQ(fired, (Fired{{sample::kMultiLine, Event::FocusGained}}));
    EXPECT_EQ(surface->focusedControl(), sample::kMultiLine);
}

TEST_F(Events, MultiLineTextKeepsItsLineEnds) {
    // Qt's text documents break lines without the carriage return, so the surface has to give the
    // CRLF back when the text is read.
    surface->setText(sample::kMultiLine, u"请在此输入factor\r\n内的代码");
    EXPECT_EQ(surface->text(sample::kMultiLine), u"请在此输入factor\r\n内的代码");
}

}  // namespace

namespace {

TEST_F(Events, ARightClickOnTheDialogItselfAsksForItsContextMenu) {
    std::vector<dialogkit::Point> asked;
    // The fixture listens to numbered controls and the menu item only; an event of the dialog
    // itself comes under kNoId and needs a handler of its own.
    surface->on(dialogkit::kNoId, Event::ContextMenu,
                [&asked](const dialogkit::EventArgs& a) { asked.push_back(a.screenPos); });
    QWidget* client = qt::client(*surface);
    // A point in the corner of the client area, where the request is sent to the client widget
    // directly and to no control.
    const QPoint at(1, 1);
    const QPoint global = client->mapToGlobal(at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, global);
    QApplication::sendEvent(client, &request);
    input::settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].x, global.x());
    EXPECT_EQ(asked[0].y, global.y());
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
    // The new texts say nothing of states, so the item must still be grayed from before.
    EXPECT_FALSE(surface->isMenuItemEnabled(sample::kMenuGrayed));
    // The handler attached in the set-up still answers, as the command keeps its id when its text
    // changes.
    qt::menuAction(*surface, sample::kMenuNew)->trigger();
    EXPECT_EQ(only(Event::Clicked), (Fired{{sample::kMenuNew, Event::Clicked}}));
}

}  // namespace
