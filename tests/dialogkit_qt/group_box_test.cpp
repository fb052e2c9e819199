// Group boxes as the templates are laid out: the frame's top line through the middle of the
// caption, the frame down to the box's bottom, and controls on a line drawn over it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

#include "dialogkit_qt/test_access.h"
#include "sample_dialog.h"
#include "test_services.h"

namespace {

namespace qt = dialogkit::qt;

class GroupBox : public ::testing::Test {
  protected:
    void SetUp() override {
        surface->showWindow(true);
        box = qt::widget(*surface, sample::kGroup);
        picture = box->grab().toImage();
        background = picture.pixel(picture.width() / 2, picture.height() / 2);
    }

    // The rows of column `x` that the frame draws on, top and bottom.
    std::pair<std::optional<int>, std::optional<int>> frameRows(int x) const {
        std::optional<int> top;
        std::optional<int> bottom;
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) == background) continue;
            if (!top) top = y;
            bottom = y;
        }
        return {top, bottom};
    }

    dialogkit::testing::TestServices fakes;
    std::unique_ptr<dialogkit::Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
    QWidget* box = nullptr;
    QImage picture;
    QRgb background = 0;
};

TEST_F(GroupBox, TheTopLineRunsThroughTheCaptionsMiddleAndTheFrameReachesTheBottom) {
    const QFontMetrics metrics = box->fontMetrics();
    // A column right of the caption, clear of it.
    const auto [top, bottom] = frameRows(picture.width() - 4);
    ASSERT_TRUE(top && bottom);
    EXPECT_EQ(*top, metrics.height() / 2);
    EXPECT_GE(*bottom, picture.height() - 2);
}

TEST_F(GroupBox, TheCaptionInterruptsTheTopLine) {
    const int lineY = box->fontMetrics().height() / 2;
    const int captionStart = box->fontMetrics().averageCharWidth();
    EXPECT_EQ(picture.pixel(captionStart - 1, lineY), background);
    EXPECT_NE(picture.pixel(picture.width() - 4, lineY), background);
}

TEST_F(GroupBox, AControlOnTheFrameCoversItsLineAndOthersStayClear) {
    EXPECT_TRUE(qt::widget(*surface, sample::kGroupCheck)->autoFillBackground());
    EXPECT_FALSE(qt::widget(*surface, sample::kCheck)->autoFillBackground());
    EXPECT_FALSE(qt::widget(*surface, sample::kEdit)->autoFillBackground());
}

}  // namespace
