// A control on a group box's title line (the mode check boxes of both programs) stays drawn
// when the group gets a new caption, as a language switch gives it: the group repaints its
// caption over its whole top line, and the control on it has to paint itself again.
#include <gtest/gtest.h>

#include <windows.h>

#include "dialogkit_win32/test_access.h"
#include "sample_dialog.h"
#include "win32_input.h"
#include "win32_picture.h"
#include "win32_test_services.h"

namespace {

using namespace dialogkit;

constexpr int kGroup = 1050;
constexpr int kBox = 1033;
constexpr ControlSpec kControls[] = {
    {kGroup, ControlKind::GroupBox, {6, 14, 243, 27}, u"手动输入数量"},
    {kBox, ControlKind::CheckBox, {55, 13, 12, 10}, {}, kChecked},
};
constexpr DialogTemplate kDialog{102, DialogKind::Popup,    u"Marvex", 260,
                                 60,  {u"MS Shell Dlg", 9}, kControls};

TEST(GroupCaption, ANewCaptionLeavesTheBoxOnTheTitleLineWhole) {
    dialogkit::testing::Win32TestServices fakes;
    const std::unique_ptr<Surface> surface = fakes.toolkit.build(kDialog, sample::catalog());
    surface->showWindow(true);
    dialogkit::testing::settle();
    const HWND box = win32::controlWindow(*surface, kBox);
    const dialogkit::testing::RgbPicture drawn = dialogkit::testing::shownPicture(box);
    surface->setText(kGroup, u"Enter the counts by hand, a longer caption");
    EXPECT_TRUE(dialogkit::testing::pictureAsLeft(box).rgb == drawn.rgb);
}

}  // namespace
