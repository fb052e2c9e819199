// The main dialog through its real Qt widgets where the case rests on when Qt delivers
// edit changes and slider paints: text set without a change notification, and the slider's
// repaint read. The behaviour both backends share is in the dialogs suite.
#include "dialogkit/data_exchange.h"
#include "window_test_support.h"

namespace kolbrin {
namespace {

namespace input = dialogkit::testing;
using namespace ids;
using testing::utf8;

class MainDialogTest : public testing::WindowTest {};

TEST_F(MainDialogTest, ElevenWarnsWithTheRangeThenTheSliderRepaintSetsTen) {
    edit(kSkillEdit)->end(false);
    input::typeText(edit(kSkillEdit), "1");  // "1" becomes "11"
    // The handler has run: the warning names 1 and 10, and 11 went into the level and the
    // slider, which stops at 10.
    ASSERT_FALSE(warnings().empty());
    EXPECT_EQ(warnings()[0],
              utf8(dialogkit::rangeWarningText(1, 10, leadercore::Language::Chinese)));
    EXPECT_EQ(dialog.settings().skillEdit, 11);
    EXPECT_EQ(slider()->value(), 10);
    EXPECT_EQ(edit(kSkillEdit)->text().toStdString(), "11");
    // Its next paint reads again (the edit still holds 11, so it warns again) and copies
    // the slider's 10 into the level and the edit.
    input::settle();
    EXPECT_EQ(edit(kSkillEdit)->text().toStdString(), "10");
    EXPECT_EQ(dialog.settings().skillLevel, 10);
    EXPECT_EQ(warnings().size(), 2u);
    // From now on the three agree and nothing warns any more.
    slider()->update();
    input::settle();
    EXPECT_EQ(warnings().size(), 2u);
}

TEST_F(MainDialogTest, LettersInANumberEditRaiseTheIntegerWarningAndStopTheRead) {
    // No events in between: any repaint of the slider would read (and warn) first.
    edit(kLandCount)->setText("x");
    button(kRequireKnownTag)->setChecked(true);     // after 1047 in the exchange order
    input::clickButton(control(kSkillBeforeName));  // reads all, then writes all
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], utf8(dialogkit::kIntegerRequiredText));
    // The read stopped at 1047: the later boxes kept their members, and the write put
    // them back, so the tick on 1043 and the one just made on 1025 are gone again.
    EXPECT_EQ(dialog.settings().requireKnownTag, 0);
    EXPECT_FALSE(button(kRequireKnownTag)->isChecked());
    EXPECT_FALSE(button(kSkillBeforeName)->isChecked());
    EXPECT_EQ(edit(kLandCount)->text().toStdString(), "0");
}

TEST_F(MainDialogTest, ANumberLeftWithLettersIsReportedAgainAtTheNextSliderPaint) {
    edit(kAirCount)->setText("abc");
    slider()->update();
    input::settle();
    ASSERT_GE(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], utf8(dialogkit::kIntegerRequiredText));
}

// An assistive tool's toggle action changes a box without clicking it; the rule of 1033 holds
// all the same (on the platform an accessible toggle of a check box is a click).
TEST_F(MainDialogTest, ManualCountsToggledByAccessibilityKeepsByIdRangeOpposite) {
    ASSERT_TRUE(input::toggleByAccessibility(control(kManualCounts)));
    EXPECT_FALSE(button(kManualCounts)->isChecked());
    EXPECT_TRUE(button(kByIdRange)->isChecked());
    ASSERT_TRUE(input::toggleByAccessibility(control(kManualCounts)));
    EXPECT_TRUE(button(kManualCounts)->isChecked());
    EXPECT_FALSE(button(kByIdRange)->isChecked());
    EXPECT_EQ(dialog.settings().byIdRange, 0);
}

TEST(MinimizedPaint, CentresTheIconWithTheWizardsRounding) {
    const dialogkit::Point at = CMarvexDlg::minimizedIconOrigin(36, 35, 32, 32);
    EXPECT_EQ(at.x, 2);  // (36 - 32 + 1) / 2
    EXPECT_EQ(at.y, 2);  // (35 - 32 + 1) / 2
    EXPECT_EQ(CMarvexDlg::minimizedIconOrigin(32, 32, 32, 32).x, 0);
}

}  // namespace
}  // namespace kolbrin
