// A surface call on a control of the wrong kind, or on a number the dialog does not have,
// is a programming error: the program stops and names the control, whatever the call.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dialogkit_qt/test_access.h"
#include "qt_input.h"
#include "sample_dialog.h"
#include "test_services.h"

namespace {

using dialogkit::Surface;

// One wrong call. The name becomes part of the test's name, so it has to be unique and made of
// letters and digits; the message needs to match just a part of the error output.
struct MisuseCase {
    std::string name;
    std::function<void(Surface&)> call;
    std::string message;  // a regular expression on standard error
};

// Lets GoogleTest print a failing case by name; without it the function object would come out as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const MisuseCase& c) {
    return out << c.name;
}

class ProgrammingError : public ::testing::TestWithParam<MisuseCase> {
  protected:
    // In this style the child process starts the test program afresh and runs this test up to the
    // deadly call, instead of going on from a bare fork. That matters in a program whose libraries
    // may have started threads, since a fork copies just the calling one.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_P(ProgrammingError, StopsWithAMessageNamingTheControl) {
    const MisuseCase& c = GetParam();
    // Declared before the surface, so it is destroyed after it: the toolkit and its fakes outlast
    // what they built.
    dialogkit::testing::TestServices fakes;
    const std::unique_ptr<Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
    // The call runs in the child process, so the surface here is not touched by it. A call that
    // returned normally would fail the test, just as a death with another message would.
    EXPECT_DEATH(c.call(*surface), c.message);
}

// The usual way such a call is reached: a handler, run from inside Qt's event handling.
TEST(ProgrammingErrorInAHandler, StopsInsideTheClickInsteadOfThrowingThroughQt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    dialogkit::testing::TestServices fakes;
    const std::unique_ptr<Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
    // Captures the owning pointer by reference, which holds because the surface and the click both
    // stay within this test. The misuse lies in the handler: a pane has no check state.
    surface->on(sample::kButton, dialogkit::Event::Clicked,
                [&surface] { surface->checkState(sample::kPane); });
    // The number in the message is the pane's, not the clicked button's: the error has to name the
    // control that was misused, even when another control's event led there.
    EXPECT_DEATH(dialogkit::testing::clickCenter(dialogkit::qt::widget(*surface, sample::kButton)),
                 "control 1090 is not a check box or option button");
}

// Strings rather than literals, so that the rows below can join a number to them: "control 1010 "
// + kCheckFamily. Two plain literals cannot be added.
const std::string kCheckFamily = "is not a check box or option button";
const std::string kItemFamily = "is not a list box, drop-down list or tab control";

// Number 4242 stands for a control the dialog lacks; the other rows use an existing control of the
// wrong kind. Inserting into the tree is refused although a tree holds items, because trees have
// insertTreeItem. Clearing does accept a tree, so its message lists one kind more than
// kItemFamily.
INSTANTIATE_TEST_SUITE_P(
    Calls, ProgrammingError,
    ::testing::Values(
        MisuseCase{"TextOfMissingControl", [](Surface& s) { s.text(4242); },
                   "dialog has no control 4242"},
        MisuseCase{"EnableMissingControl", [](Surface& s) { s.setEnabled(4242, true); },
                   "dialog has no control 4242"},
        MisuseCase{"CheckStateOfEdit", [](Surface& s) { s.checkState(sample::kEdit); },
                   "control 1010 " + kCheckFamily},
        MisuseCase{"CheckPushButton", [](Surface& s) { s.setCheckState(sample::kButton, 1); },
                   "control 1100 " + kCheckFamily},
        MisuseCase{"ItemsOfCheckBox", [](Surface& s) { s.itemCount(sample::kCheck); },
                   "control 1020 " + kItemFamily},
        MisuseCase{"InsertIntoTree", [](Surface& s) { s.insertItem(sample::kTree, -1, u"x"); },
                   "control 1070 " + kItemFamily},
        MisuseCase{"SelectInSlider", [](Surface& s) { s.setCurrentIndex(sample::kSlider, 0); },
                   "control 1050 " + kItemFamily},
        MisuseCase{"ClearEdit", [](Surface& s) { s.clearItems(sample::kEdit); },
                   "control 1010 is not a list box, drop-down list, tab control or tree view"},
        MisuseCase{"RangeOfList", [](Surface& s) { s.setRange(sample::kList, 0, 1); },
                   "control 1040 is not a slider or progress bar"},
        MisuseCase{"PositionOfTabs", [](Surface& s) { s.position(sample::kTabs); },
                   "control 1060 is not a slider or progress bar"},
        MisuseCase{"TreeItemInList",
                   [](Surface& s) { s.insertTreeItem(sample::kList, dialogkit::kTreeRoot, u"x"); },
                   "control 1040 is not a tree view"},
        MisuseCase{"IconOnButton", [](Surface& s) { s.setControlIcon(sample::kButton, 1); },
                   "control 1100 is not an icon"}),
    [](const ::testing::TestParamInfo<MisuseCase>& info) { return info.param.name; });

}  // namespace
