// Events only the Qt backend has reasons to test: an assistive tool's actions, Qt's own
// hit areas and keys, and how its widgets show what they hold. What both backends promise
// is tested once in tests/dialogkit_contract.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QTest>
#include <utility>
#include <vector>

#include "dialogkit_qt/test_access.h"
#include "qt_input.h"
#include "sample_events.h"

namespace {

using dialogkit::Event;
namespace qt = dialogkit::qt;
namespace input = dialogkit::testing;

using sample::Fired;

class Events : public sample::RecordedEvents {
  protected:
    QWidget* w(int id) { return qt::widget(*surface, id); }
};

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
        const QRect whole(box->mapToGlobal(QPoint(0, 0)), box->size());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->rect(), whole);
        fired.clear();
        const int before = surface->checkState(id);
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier,
                          QPoint(box->width() - 1, box->height() - 1));
        EXPECT_EQ(only(Event::Clicked), (Fired{{id, Event::Clicked}}));
        EXPECT_NE(surface->checkState(id), before);
    }
}

// The keypad's Enter is Enter too (the main Enter key is in the shared key table).
TEST_F(Events, TheKeypadsEnterOnAPushButtonClicksIt) {
    surface->setFocus(sample::kButton);
    fired.clear();
    input::pressKey(w(sample::kButton), Qt::Key_Enter);
    EXPECT_EQ(fired, (Fired{{sample::kButton, Event::Clicked}}));
}

TEST_F(Events, ASliderAskedPastTheEndItSitsAtRepaints) {
    surface->setRange(sample::kSlider, 0, 10);
    surface->setPosition(sample::kSlider, 10);
    input::settle();
    input::settle();
    fired.clear();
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

// A link is a rich-text label whose anchor holds the address.
TEST_F(Events, ALinkShowsItsAddressAsAnAnchor) {
    surface->setText(sample::kLink, u"<a>leaders@marvex.invalid</a>");
    auto* label = static_cast<QLabel*>(w(sample::kLink));
    EXPECT_TRUE(label->text().contains(QStringLiteral(">leaders@marvex.invalid</a>")));
}

TEST_F(Events, ARightClickOnTheDialogItselfAsksForItsContextMenu) {
    std::vector<dialogkit::Point> asked;
    surface->on(dialogkit::kNoId, Event::ContextMenu,
                [&asked](const dialogkit::EventArgs& a) { asked.push_back(a.screenPos); });
    QWidget* client = qt::client(*surface);
    const QPoint at(1, 1);
    const QPoint global = client->mapToGlobal(at);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, global);
    QApplication::sendEvent(client, &request);
    input::settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].x, global.x());
    EXPECT_EQ(asked[0].y, global.y());
}

}  // namespace
