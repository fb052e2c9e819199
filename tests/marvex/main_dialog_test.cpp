// The pages' placement inside the tab control, which is Qt's own layout of a tab widget, and
// the check box rules under an assistive tool's toggle action, which is Qt's accessibility
// (on the platform an accessible toggle of a check box is a click); the behaviour both
// backends share is in the dialogs suite.
#include <ostream>
#include <string>
#include <utility>
#include <vector>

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

// X11 reports Ctrl+Shift+Tab as Backtab, with or without Shift among the held keys, other
// systems as Tab with Ctrl and Shift: each form goes back one tab, wherever the focus is.
TEST_F(MarvexWindow, EveryFormOfCtrlShiftTabGoesBackATab) {
    constexpr int kCountryPage = 2;
    const std::pair<Qt::Key, Qt::KeyboardModifiers> forms[] = {
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_Backtab, Qt::ControlModifier},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& [key, held] : forms) {
        choosePage(kCountryPage);
        QWidget* tag = pageWidget(kCountryPage, ids::kCountryTag);
        tag->setFocus();
        QTest::keyClick(tag, key, held);
        input::settle();
        EXPECT_EQ(main().currentIndex(ids::kTabs), kCountryPage - 1) << key << " " << held;
    }
}

// Where the box is: the main dialog (page -1) or a settings page.
struct ToggledBox {
    int page;
    int id;
};

struct ToggleRuleCase {
    const char* name;
    std::vector<ToggledBox> toggles;
    std::vector<ToggledBox> checked;
    std::vector<ToggledBox> clear;
};

void PrintTo(const ToggleRuleCase& c, std::ostream* os) {
    *os << c.name;
}

class ToggledByAccessibility : public MarvexWindow,
                               public ::testing::WithParamInterface<ToggleRuleCase> {
  protected:
    dialogkit::Surface& surfaceOf(ToggledBox box) { return box.page < 0 ? main() : page(box.page); }
};

constexpr int kNamePage = 1;

TEST_P(ToggledByAccessibility, TheBoxesKeepTheirRules) {
    const ToggleRuleCase& c = GetParam();
    choosePage(kNamePage);
    for (const ToggledBox box : c.toggles) {
        ASSERT_TRUE(input::toggleByAccessibility(dialogkit::qt::widget(surfaceOf(box), box.id)));
    }
    for (const ToggledBox box : c.checked)
        EXPECT_EQ(surfaceOf(box).checkState(box.id), 1) << box.id;
    for (const ToggledBox box : c.clear) EXPECT_EQ(surfaceOf(box).checkState(box.id), 0) << box.id;
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ToggledByAccessibility,
    ::testing::Values(ToggleRuleCase{"ManualCountsOffChecksByIdRange",
                                     {{-1, ids::kManualCounts}},
                                     {{-1, ids::kByIdRange}},
                                     {{-1, ids::kManualCounts}}},
                      ToggleRuleCase{"ManualCountsBackOnClearsByIdRange",
                                     {{-1, ids::kManualCounts}, {-1, ids::kManualCounts}},
                                     {{-1, ids::kManualCounts}},
                                     {{-1, ids::kByIdRange}}},
                      ToggleRuleCase{"SurnameOffLeavesTheGivenName",
                                     {{kNamePage, ids::kSurname}},
                                     {{kNamePage, ids::kGivenName}},
                                     {{kNamePage, ids::kSurname}}},
                      ToggleRuleCase{"TheLastNameBoxCannotBeCleared",
                                     {{kNamePage, ids::kSurname}, {kNamePage, ids::kGivenName}},
                                     {{kNamePage, ids::kGivenName}},
                                     {{kNamePage, ids::kSurname}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvex::testing
