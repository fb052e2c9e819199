/*
 * Checks how a dialog's members and its controls exchange values in both directions. CountsDialog
 * binds its members in one doDataExchange, which serves saving through updateData(true) and
 * loading through updateData(false). The Save cases fill the three edits, save, then compare the
 * members, the warning and the focus. The Load tests go the other way, including a load after a
 * save that failed. Each test calls create() before it touches the surface.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>

#include "dialogkit_qt/test_access.h"
#include "qt_input.h"
#include "sample_dialog.h"
#include "test_services.h"

namespace {

using dialogkit::DataExchange;

// Three integer edits in binding order, optionally range-checked after all the reads, the
// way the compact program checks.
class CountsDialog : public dialogkit::DialogBase {
  public:
    CountsDialog(const dialogkit::Services& services, bool checkRanges)
        : DialogBase(services, sample::kDialog), checkRanges_(checkRanges) {}

    // The start values differ from every number the save cases enter, so a 100, 200 or 300 left
    // afterwards shows a member that the save did not write.
    std::array<std::int32_t, 3> counts{100, 200, 300};
    std::u16string pane = u"起始";
    std::int32_t checked = 0;
    std::int32_t listRow = 1;
    std::int32_t slider = 40;

  protected:
    // The order of these calls is what the tests measure. A failed integer read stops the ones
    // below it, so the check box, list and slider sit after the edits.
    void doDataExchange(DataExchange& dx) override {
        dx.text(sample::kPane, pane);
        dx.integer(sample::kEdit, counts[0]);
        dx.integer(sample::kSecondEdit, counts[1]);
        dx.integer(sample::kThirdEdit, counts[2]);
        dx.check(sample::kCheck, checked);
        dx.listIndex(sample::kList, listRow);
        dx.sliderPosition(sample::kSlider, slider);
        // By this point every member has been read, so a value out of range is already stored when
        // the check reports it: 20 stays in counts[1] although the limit is 10.
        if (checkRanges_) {
            dx.range(sample::kEdit, counts[0], 0, 10);
            dx.range(sample::kSecondEdit, counts[1], 0, 10);
            dx.range(sample::kThirdEdit, counts[2], 0, 10);
        }
    }

    bool onInitDialog() override {
        // The rows go in before the base start-up, which loads listRow = 1 and needs a second row
        // to select.
        for (const char16_t* row : {u"一", u"二", u"三"})
            surface().insertItem(sample::kList, -1, row);
        return DialogBase::onInitDialog();
    }

  private:
    bool checkRanges_;
};

struct SaveCase {
    const char* name;
    bool checkRanges;
    std::array<const char16_t*, 3> typed;
    bool succeeds;
    // Expected counts after the save, with the start value wherever the read never succeeded.
    std::array<std::int32_t, 3> members;
    std::optional<std::u16string> warning;
    // Compared only when a warning is expected, so the succeeding cases just give 0.
    int focus;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class Save : public ::testing::TestWithParam<SaveCase> {};

TEST_P(Save, StopsAtTheFirstBadValue) {
    const SaveCase& c = GetParam();
    dialogkit::testing::TestServices fakes;
    CountsDialog dialog(fakes.services(sample::catalog()), c.checkRanges);
    dialog.create();
    // Same order as counts, so typed[i] ends up in members[i].
    const int edits[] = {sample::kEdit, sample::kSecondEdit, sample::kThirdEdit};
    for (int i = 0; i < 3; ++i) dialog.surface().setText(edits[i], c.typed[i]);
    dialog.surface().setCheckState(sample::kCheck, 1);  // bound after the edits

    EXPECT_EQ(dialog.updateData(true), c.succeeds);
    EXPECT_EQ(dialog.counts, c.members);
    if (c.warning) {
        EXPECT_EQ(fakes.prompter.texts(), std::vector<std::u16string>{*c.warning});
        EXPECT_EQ(dialog.surface().focusedControl(), c.focus);
    } else {
        EXPECT_TRUE(fakes.prompter.boxes.empty());
    }
    // A failed integer read leaves everything after it alone.
    const bool integerFailed = c.warning && *c.warning == dialogkit::kIntegerRequiredText;
    // A range failure still expects 1, because the check box is read before the range checks run.
    EXPECT_EQ(dialog.checked, integerFailed ? 0 : 1);
}

// Blanks around a number and a leading plus are accepted: " -2 " gives -2 and "+3" gives 3.
// 4294967296 is 2 to the 32nd, which cut to 32 bits would be 0, so the case proves it is refused
// and 300 is kept. The names become part of the test names and must be unique, using letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, Save,
    ::testing::Values(
        SaveCase{"AllNumbers", false, {u"1", u" -2 ", u"+3"}, true, {1, -2, 3}, {}, 0},
        SaveCase{"LettersInTheMiddle",
                 false,
                 {u"5", u"abc", u"7"},
                 false,
                 {5, 200, 300},
                 std::u16string(dialogkit::kIntegerRequiredText),
                 sample::kSecondEdit},
        SaveCase{"EmptyFirst",
                 false,
                 {u"", u"2", u"3"},
                 false,
                 {100, 200, 300},
                 std::u16string(dialogkit::kIntegerRequiredText),
                 sample::kEdit},
        SaveCase{"TooBigForThirtyTwoBits",
                 false,
                 {u"1", u"2", u"4294967296"},
                 false,
                 {1, 2, 300},
                 std::u16string(dialogkit::kIntegerRequiredText),
                 sample::kThirdEdit},
        SaveCase{"InRange", true, {u"0", u"10", u"5"}, true, {0, 10, 5}, {}, 0},
        // Range checks follow every read: all values arrive, the first bad one is reported.
        SaveCase{"OutOfRangeAfterAllReads",
                 true,
                 {u"1", u"20", u"-30"},
                 false,
                 {1, 20, -30},
                 u"请输入一个介于 0 和 10 之间的整数。",
                 sample::kSecondEdit}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Load, WritesEveryMemberIntoItsControl) {
    dialogkit::testing::TestServices fakes;
    CountsDialog dialog(fakes.services(sample::catalog()), false);
    dialog.create();  // the base start-up loads
    auto& s = dialog.surface();
    EXPECT_EQ(s.text(sample::kPane), u"起始");
    EXPECT_EQ(s.text(sample::kEdit), u"100");
    EXPECT_EQ(s.text(sample::kThirdEdit), u"300");
    EXPECT_EQ(s.checkState(sample::kCheck), 0);
    EXPECT_EQ(s.currentIndex(sample::kList), 1);
    EXPECT_EQ(s.position(sample::kSlider), 40);

    dialog.pane = u"第一行\r\n第二行";
    // 2147483647 is the largest 32-bit signed value, and has to be written without loss.
    dialog.counts = {-1, 0, 2147483647};
    dialog.slider = 500;  // the slider keeps inside its range
    dialog.updateData(false);
    EXPECT_EQ(s.text(sample::kPane), u"第一行\r\n第二行");
    EXPECT_EQ(s.text(sample::kEdit), u"-1");
    EXPECT_EQ(s.text(sample::kThirdEdit), u"2147483647");
    EXPECT_EQ(s.position(sample::kSlider), 100);
    EXPECT_TRUE(dialog.updateData(true));
    // Saving reads the control and not the old member, so the 500 comes back as the 100 the slider
    // stopped at.
    EXPECT_EQ(dialog.slider, 100);
    EXPECT_EQ(dialog.pane, u"第一行\r\n第二行");
}

TEST(Load, AfterAFailedSavePutsTheKeptValuesBack) {
    dialogkit::testing::TestServices fakes;
    CountsDialog dialog(fakes.services(sample::catalog()), false);
    dialog.create();
    QWidget* second = dialogkit::qt::widget(dialog.surface(), sample::kSecondEdit);
    dialogkit::testing::clearText(second);
    // Entered as key input through the widget. These characters spell twelve but are not digits,
    // so the integer read refuses them.
    dialogkit::testing::typeText(second, QStringLiteral("十二"));
    EXPECT_EQ(dialog.surface().text(sample::kSecondEdit), u"十二");
    EXPECT_FALSE(dialog.updateData(true));
    // The failed save left counts[1] at 200, and this load writes it over the rejected text.
    dialog.updateData(false);
    EXPECT_EQ(dialog.surface().text(sample::kSecondEdit), u"200");
}

}  // namespace
