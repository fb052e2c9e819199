// How the Qt backend builds the sample template: widgets in dialog units of the dialog's
// font, stacking, window frame and pages. What the surface shows of it on both backends is
// tested once in tests/dialogkit_contract.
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

namespace qt = dialogkit::qt;

class TemplateBuilder : public ::testing::Test {
  protected:
    dialogkit::testing::TestServices fakes;
    std::unique_ptr<dialogkit::Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
};

TEST_F(TemplateBuilder, GivesEveryNumberedControlAWidget) {
    for (const auto& row : sample::kControls) {
        if (row.id == dialogkit::kNoId) continue;
        EXPECT_NE(qt::widget(*surface, row.id), nullptr) << row.id;
    }
    EXPECT_EQ(qt::widget(*surface, 4242), nullptr);
}

TEST_F(TemplateBuilder, PlacesControlsInDialogUnitsOfTheDialogFont) {
    const QFont font = qt::window(*surface)->font();
    EXPECT_EQ(font.family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(font.pointSize(), 9);
    const QFontMetrics metrics(font);
    const int unitX = (metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                           26 +
                       1) /
                      2;
    const int unitY = metrics.height();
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
    const int menuHeight = window->findChild<QMenuBar*>()->height();
    EXPECT_EQ(window->width(), round(300, unitX, 4));
    EXPECT_EQ(window->height(), round(180, unitY, 8) + menuHeight);
}

TEST_F(TemplateBuilder, KeepsGroupBoxesUnderTheControlsTheyFrame) {
    QWidget* group = qt::widget(*surface, sample::kGroup);
    const QObjectList& siblings = group->parentWidget()->children();
    EXPECT_EQ(siblings.indexOf(group), 0);
}

// A dialog window has a modal frame with a system menu and a close box only, and a size the
// user cannot change.
TEST_F(TemplateBuilder, GivesADialogAFixedFrameWithoutMinimiseOrMaximise) {
    const QWidget* window = qt::window(*surface);
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->minimumSize(), window->size());
}

TEST_F(TemplateBuilder, PlacesAChildPageInsideItsHostControl) {
    auto page = fakes.toolkit.build(sample::kPage, sample::catalog(), surface.get(), sample::kTabs);
    QWidget* pageWidget = qt::window(*page);
    EXPECT_EQ(pageWidget->parentWidget(), qt::widget(*surface, sample::kTabs));
    EXPECT_FALSE(pageWidget->isWindow());
    EXPECT_EQ(pageWidget->font().pointSize(), 8);
}

}  // namespace
