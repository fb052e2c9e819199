// The skill edit given a whole number at once through the clipboard, which the neutral
// input calls do not give: the pasted text arrives as one change, so no lone minus is ever
// read. The behaviour both backends share is in the dialogs suite.
#include <ostream>

#include "window_fixture.h"

namespace marvex::testing {
namespace {

struct PastedSkillCase {
    const char* name;
    const char16_t* pasted;
    std::int32_t slider;
    const char16_t* shown;
    const char16_t* before = nullptr;  // typed first, and its repaints done, when set
};

void PrintTo(const PastedSkillCase& c, std::ostream* os) {
    *os << c.name;
}

class PastedSkillEdit : public MarvexWindow,
                        public ::testing::WithParamInterface<PastedSkillCase> {};

TEST_P(PastedSkillEdit, SliderAndEditEndInStepWithoutAWarning) {
    const PastedSkillCase& c = GetParam();
    choosePage(3);
    QWidget* edit = pageWidget(3, ids::kSkillEdit);
    if (c.before) {
        retype(edit, QString::fromUtf16(c.before));
        input::settle();  // the slider's own repaint after the move
    }
    paste(edit, QString::fromUtf16(c.pasted));
    input::settle();
    EXPECT_EQ(page(3).position(ids::kSkillSlider), c.slider);
    EXPECT_EQ(page(3).text(ids::kSkillEdit), c.shown);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().skillCeiling, c.slider);
}

INSTANTIATE_TEST_SUITE_P(
    Pasted, PastedSkillEdit,
    ::testing::Values(PastedSkillCase{"BelowTheBottom", u"-3", 0, u"0"},
                      // The thumb already sits at the end the number lies beyond.
                      PastedSkillCase{"AboveTheTopWhileAtTheTop", u"15", 10, u"10", u"10"},
                      PastedSkillCase{"BelowTheBottomWhileAtTheBottom", u"-3", 0, u"0", u"0"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvex::testing
