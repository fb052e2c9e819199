// The pages' placement inside the tab control, which is Qt's own layout of a tab widget;
// the behaviour both backends share is in the dialogs suite.
#include "window_fixture.h"

namespace marvex::testing {
namespace {

TEST_F(MarvexWindow, PagesFillTheTabControlInsideItsMargins) {
    const dialogkit::PixelRect tabs = main().clientRect(ids::kTabs);
    for (int i = 0; i < 6; ++i) {
        const dialogkit::PixelRect area = page(i).windowRect();
        EXPECT_EQ(area.x, 3);
        EXPECT_EQ(area.y, 23);
        EXPECT_EQ(area.width, tabs.width - 7);
        EXPECT_EQ(area.height, tabs.height - 27);
    }
}

}  // namespace
}  // namespace marvex::testing
