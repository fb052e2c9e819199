// A static text that wraps, as the output panes are: the platform's static control breaks a
// line wider than itself between words and, in Chinese, which has no blanks, between
// characters, so the whole text shows inside the control. The Qt backend's case is in the
// tools' suite (a too big music selection in Marvex's pane).
#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialogkit_win32/test_access.h"
#include "sample_dialog.h"
#include "win32_input.h"
#include "win32_picture.h"
#include "win32_test_services.h"

namespace {

using namespace dialogkit;

constexpr int kPane = 1005;
constexpr ControlSpec kControls[] = {
    {kPane, ControlKind::Label, {4, 4, 117, 131}},
};
constexpr DialogTemplate kDialog{102, DialogKind::Popup,    u"Marvex", 130,
                                 140, {u"MS Shell Dlg", 9}, kControls};

// How many pixel rows the ink spans (pixels clearly darker than the background), from the
// first row with ink to the last.
int inkHeight(const dialogkit::testing::RgbPicture& picture) {
    constexpr int kInk = 128;
    int first = -1;
    int last = -1;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
            if (picture.rgb[at] < kInk && picture.rgb[at + 1] < kInk &&
                picture.rgb[at + 2] < kInk) {
                if (first < 0) first = y;
                last = y;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

struct WrapCase {
    const char* name;
    std::u16string text;
    int lines;  // at least
};

void PrintTo(const WrapCase& c, std::ostream* os) {
    *os << c.name;
}

class WrappingText : public ::testing::TestWithParam<WrapCase> {
  protected:
    dialogkit::testing::Win32TestServices fakes;
    std::unique_ptr<Surface> surface = fakes.toolkit.build(kDialog, sample::catalog());
};

TEST_P(WrappingText, ShowsALineWiderThanTheControlOnSeveralLines) {
    surface->showWindow(true);
    dialogkit::testing::settle();
    surface->setText(kPane, GetParam().text);
    const dialogkit::testing::RgbPicture shown =
        dialogkit::testing::shownPicture(win32::controlWindow(*surface, kPane));
    // A line of the dialog font is one vertical base unit high (eight dialog units); the ink
    // of one line spans less than that.
    const int lineHeight = surface->toPixels({0, 0, 0, 8}).height;
    EXPECT_GT(inkHeight(shown), (GetParam().lines - 1) * lineHeight);
}

// A pane told to keep its lines whole (a preview) shows a wide line as one line, cut at
// the right edge, and wraps again once told so.
TEST(WrappingTextOff, KeepsAWideLineOnOneLineUntilToldToWrapAgain) {
    dialogkit::testing::Win32TestServices fakes;
    const std::unique_ptr<Surface> surface = fakes.toolkit.build(kDialog, sample::catalog());
    surface->showWindow(true);
    dialogkit::testing::settle();
    const int lineHeight = surface->toPixels({0, 0, 0, 8}).height;
    const std::u16string wide = u"\t\t1936.1.1 = { rank = 1 } add_trait = defensive_doctrine";
    surface->setWordWrap(kPane, false);
    surface->setText(kPane, wide);
    const auto shown = [&] {
        return inkHeight(dialogkit::testing::shownPicture(win32::controlWindow(*surface, kPane)));
    };
    EXPECT_LE(shown(), lineHeight);
    surface->setWordWrap(kPane, true);
    EXPECT_GT(shown(), lineHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrappingText,
    ::testing::Values(
        WrapCase{"TooBigASelection",
                 u"选取的文件太多！一次选取的文件夹和全部文件名合计不能超过78301个字符。"
                 u"每次输出都会覆盖song.txt，请在一次选取中少选一些文件。",
                 3},
        WrapCase{"WesternWords", u"The words of this line are many more than the pane holds.", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
