/*
 * Builds the sample dialog anew for every test and checks the result against the sample's control
 * table and fixed expected values: positions, captions, start states, focus, stacking, menu and
 * frame. Questions go through the Surface interface where it can answer them; qt::window and
 * qt::widget reach the Qt widgets behind it for fonts, flags and parentage.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>

#include "dialogkit_qt/test_access.h"
#include "sample_dialog.h"
#include "test_services.h"

namespace {

using dialogkit::kIdOk;
namespace qt = dialogkit::qt;

class TemplateBuilder : public ::testing::Test {
  protected:
    // Must stay declared before the surface: members are initialised in order, and the surface is
    // built by this object's toolkit. Destruction runs the other way, so the surface goes first.
    dialogkit::testing::TestServices fakes;
    std::unique_ptr<dialogkit::Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
};

TEST_F(TemplateBuilder, FindsEveryNumberedControlAndNothingElse) {
    for (const auto& row : sample::kControls) {
        if (row.id == dialogkit::kNoId) continue;
        EXPECT_TRUE(surface->hasControl(row.id)) << row.id;
        EXPECT_NE(qt::widget(*surface, row.id), nullptr) << row.id;
    }
    // An id the dialog does not hold gives false and a null widget, not a failure.
    EXPECT_FALSE(surface->hasControl(4242));
    EXPECT_EQ(qt::widget(*surface, 4242), nullptr);
}

TEST_F(TemplateBuilder, PlacesControlsInDialogUnitsOfTheDialogFont) {
    const QFont font = qt::window(*surface)->font();
    EXPECT_EQ(font.family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(font.pointSize(), 9);
    const QFontMetrics metrics(font);
    // The horizontal base unit is the average width of the 52 letters, rounded to the nearest
    // pixel. An advance of 390 gives 390 / 26 = 15, then (15 + 1) / 2 = 8 for an average of 7.5.
    const int unitX = (metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           26 +
                       1) /
                      2;
    const int unitY = metrics.height();
    // Adding half the divisor rounds to the nearest pixel: 5 units at a base of 7 are (35 + 2) / 4
    // = 9, where plain division would give 8. Widths count in quarters of the base unit, heights
    // in eighths.
    const auto round = [](int value, int unit, int per) { return (value * unit + per / 2) / per; };

    for (const auto& row : sample::kControls) {
        if (row.id == dialogkit::kNoId || row.kind == dialogkit::ControlKind::DropDownList) {
            continue;
        }
        const dialogkit::PixelRect r = surface->controlRect(row.id);
        EXPECT_EQ(r.x, round(row.rect.x, unitX, 4)) << row.id;
        EXPECT_EQ(r.y, round(row.rect.y, unitY, 8)) << row.id;
        EXPECT_EQ(r.width, round(row.rect.width, unitX, 4)) << row.id;
        EXPECT_EQ(r.height, round(row.rect.height, unitY, 8)) << row.id;
    }
    // The client area is the template's size; the menu bar sits above it.
    const QWidget* window = qt::window(*surface);
    // The sample must have a menu bar, as the pointer is used unchecked.
    const int menuHeight = window->findChild<QMenuBar*>()->height();
    EXPECT_EQ(window->width(), round(300, unitX, 4));
    EXPECT_EQ(window->height(), round(180, unitY, 8) + menuHeight);
}

TEST_F(TemplateBuilder, AppliesCaptionsAndStartStates) {
    EXPECT_EQ(surface->title(), u"样例");
    EXPECT_EQ(surface->text(sample::kCheck), u"姓");  // from the catalog
    EXPECT_EQ(surface->text(sample::kPane), u"输出");
    EXPECT_EQ(surface->checkState(sample::kCheck), 1);
    EXPECT_EQ(surface->checkState(sample::kOptionA), 1);
    EXPECT_EQ(surface->checkState(sample::kOptionB), 0);
    EXPECT_FALSE(surface->isShown(sample::kProgress));
    EXPECT_TRUE(surface->isShown(sample::kEdit));
    EXPECT_EQ(surface->range(sample::kSlider), std::make_pair(0, 100));
    // -1 means that no entry is selected yet.
    EXPECT_EQ(surface->currentIndex(sample::kDropDown), -1);
}

// The focus is placed once the start-up has run (DialogBase::create), so a control the
// start-up disables is passed over.
TEST_F(TemplateBuilder, TheFirstFocusGoesToTheFirstEnabledControlThatTakesIt) {
    surface->focusFirstControl();
    EXPECT_EQ(surface->focusedControl(), sample::kEdit);
    surface->setEnabled(sample::kEdit, false);
    // The search has to start over and skip the control that has just been disabled.
    surface->focusFirstControl();
    EXPECT_EQ(surface->focusedControl(), sample::kSecondEdit);
}

TEST_F(TemplateBuilder, KeepsGroupBoxesUnderTheControlsTheyFrame) {
    QWidget* group = qt::widget(*surface, sample::kGroup);
    const QObjectList& siblings = group->parentWidget()->children();
    // Qt paints siblings in the order of this list, later ones on top. At index 0 the box lies
    // beneath the others and cannot cover them or take their clicks.
    EXPECT_EQ(siblings.indexOf(group), 0);
}

TEST_F(TemplateBuilder, BuildsTheMenuBarWithGrayedItems) {
    EXPECT_TRUE(surface->hasMenuItem(sample::kMenuNew));
    EXPECT_EQ(surface->menuItemText(sample::kMenuNew), u"新建(&N)");
    EXPECT_TRUE(surface->isMenuItemEnabled(sample::kMenuNew));
    EXPECT_FALSE(surface->isMenuItemEnabled(sample::kMenuGrayed));
    EXPECT_FALSE(surface->hasMenuItem(kIdOk));
}

// A dialog window has a modal frame with a system menu and a close box only, and a size the
// user cannot change.
TEST_F(TemplateBuilder, GivesADialogAFixedFrameWithoutMinimiseOrMaximise) {
    const QWidget* window = qt::window(*surface);
    const Qt::WindowFlags flags = window->windowFlags();
    // The mask strips the hint bits, so only the window type is compared; the hints are tested one
    // by one below.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are what stop the user from resizing.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->minimumSize(), window->size());
}

TEST_F(TemplateBuilder, PlacesAChildPageInsideItsHostControl) {
    auto page = fakes.toolkit.build(sample::kPage, sample::catalog(), surface.get(), sample::kTabs);
    QWidget* pageWidget = qt::window(*page);
    EXPECT_EQ(pageWidget->parentWidget(), qt::widget(*surface, sample::kTabs));
    EXPECT_FALSE(pageWidget->isWindow());
    // The page keeps its own template's font size instead of taking over the dialog's 9 points.
    EXPECT_EQ(pageWidget->font().pointSize(), 8);
    page->setWindowRect({3, 23, 100, 50});
    EXPECT_EQ(page->windowRect().y, 23);
    // The page's widget goes with its parent's; destroying the page first must be safe too.
    page.reset();
    EXPECT_TRUE(surface->hasControl(sample::kTabs));
}

}  // namespace
