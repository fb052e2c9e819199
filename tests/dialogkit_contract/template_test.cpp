// The sample template built by the backend of the build, seen through the surface alone:
// every numbered control, captions and start states, the menu bar and a page. How each
// backend places and frames the controls is tested in its own suite.
#include <gtest/gtest.h>

#include "backend_services.h"
#include "sample_dialog.h"

namespace {

using dialogkit::kIdOk;

class TemplateBuilder : public ::testing::Test {
  protected:
    dialogkit::testing::BackendServices fakes;
    std::unique_ptr<dialogkit::Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
};

TEST_F(TemplateBuilder, FindsEveryNumberedControlAndNothingElse) {
    for (const auto& row : sample::kControls) {
        if (row.id == dialogkit::kNoId) continue;
        EXPECT_TRUE(surface->hasControl(row.id)) << row.id;
    }
    EXPECT_FALSE(surface->hasControl(4242));
}

TEST_F(TemplateBuilder, AppliesCaptionsAndStartStates) {
    EXPECT_EQ(surface->title(), u"样例");
    EXPECT_EQ(surface->text(sample::kCheck), u"姓");  // from the catalog
    EXPECT_EQ(surface->text(sample::kPane), u"输出");
    EXPECT_EQ(surface->text(sample::kGroup), u"组");
    EXPECT_EQ(surface->checkState(sample::kCheck), 1);
    EXPECT_EQ(surface->checkState(sample::kOptionA), 1);
    EXPECT_EQ(surface->checkState(sample::kOptionB), 0);
    EXPECT_FALSE(surface->isShown(sample::kProgress));
    EXPECT_TRUE(surface->isShown(sample::kEdit));
    EXPECT_EQ(surface->range(sample::kSlider), std::make_pair(0, 100));
    EXPECT_EQ(surface->range(sample::kProgress), std::make_pair(0, 100));
    EXPECT_EQ(surface->currentIndex(sample::kDropDown), -1);
    EXPECT_EQ(surface->currentIndex(sample::kList), -1);
    EXPECT_FALSE(surface->isWindowShown());
}

// The focus is placed once the start-up has run (DialogBase::create), so a control the
// start-up disables is passed over.
TEST_F(TemplateBuilder, TheFirstFocusGoesToTheFirstEnabledControlThatTakesIt) {
    surface->focusFirstControl();
    EXPECT_EQ(surface->focusedControl(), sample::kEdit);
    surface->setEnabled(sample::kEdit, false);
    surface->focusFirstControl();
    EXPECT_EQ(surface->focusedControl(), sample::kSecondEdit);
}

TEST_F(TemplateBuilder, BuildsTheMenuBarWithGrayedItems) {
    EXPECT_TRUE(surface->hasMenuItem(sample::kMenuNew));
    EXPECT_EQ(surface->menuItemText(sample::kMenuNew), u"新建(&N)");
    EXPECT_TRUE(surface->isMenuItemEnabled(sample::kMenuNew));
    EXPECT_FALSE(surface->isMenuItemEnabled(sample::kMenuGrayed));
    EXPECT_FALSE(surface->hasMenuItem(kIdOk));
    surface->setMenuItemEnabled(sample::kMenuGrayed, true);
    EXPECT_TRUE(surface->isMenuItemEnabled(sample::kMenuGrayed));
}

TEST_F(TemplateBuilder, AChildPageKeepsItsPlaceAndGoesBeforeItsHost) {
    auto page = fakes.toolkit.build(sample::kPage, sample::catalog(), surface.get(), sample::kTabs);
    page->setWindowRect({3, 23, 100, 50});
    EXPECT_EQ(page->windowRect().x, 3);
    EXPECT_EQ(page->windowRect().y, 23);
    EXPECT_EQ(page->windowRect().width, 100);
    // The page's window goes with its parent's; destroying the page first must be safe too.
    page.reset();
    EXPECT_TRUE(surface->hasControl(sample::kTabs));
}

}  // namespace
