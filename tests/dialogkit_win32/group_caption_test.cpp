// A control on a group box's title line (the mode check boxes of both programs) stays drawn
// when the group gets a new caption, as a language switch gives it: the group repaints its
// caption over its whole top line, and the control on it has to paint itself again. And the
// name a hidden label gives such a box is for screen readers only: it is never drawn.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstddef>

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

constexpr ControlSpec kNamedControls[] = {
    {kGroup, ControlKind::GroupBox, {6, 14, 243, 27}, u"Counts"},
    {kNoId, ControlKind::Label, {55, 13, 12, 10}, u"Counts", kHidden},
    {kBox, ControlKind::CheckBox, {55, 13, 12, 10}, {}, kChecked},
};
constexpr DialogTemplate kNamedDialog{102, DialogKind::Popup,    u"Marvex",     260,
                                      60,  {u"MS Shell Dlg", 9}, kNamedControls};
constexpr ControlSpec kUnnamedControls[] = {kNamedControls[0], kNamedControls[2]};
constexpr DialogTemplate kUnnamedDialog{102, DialogKind::Popup,    u"Marvex",       260,
                                        60,  {u"MS Shell Dlg", 9}, kUnnamedControls};

// Ink: what text and the box's own frame and mark are drawn with, darker than the group's
// line and the dialog's face.
constexpr int kInkBelow = 128;

// What the dialog shows where the template places the box: the box and the room beside it.
dialogkit::testing::RgbPicture boxRoomOf(const DialogTemplate& dialog) {
    dialogkit::testing::Win32TestServices fakes;
    const std::unique_ptr<Surface> surface = fakes.toolkit.build(dialog, sample::catalog());
    surface->showWindow(true);
    dialogkit::testing::settle();
    const HWND window = GetAncestor(win32::controlWindow(*surface, kBox), GA_ROOT);
    const dialogkit::testing::RgbPicture drawn = dialogkit::testing::shownPicture(window);
    const DluRect& place = kNamedControls[2].rect;
    RECT room{place.x, place.y, place.x + place.width, place.y + place.height};
    MapDialogRect(window, &room);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&room), 2);
    RECT frame{};
    GetWindowRect(window, &frame);
    dialogkit::testing::RgbPicture cut{room.right - room.left, room.bottom - room.top, {}};
    for (int y = room.top - frame.top; y < room.bottom - frame.top; ++y) {
        const auto row = drawn.rgb.begin() + (static_cast<std::ptrdiff_t>(y) * drawn.width) * 3;
        cut.rgb.insert(cut.rgb.end(), row + (room.left - frame.left) * 3,
                       row + (room.right - frame.left) * 3);
    }
    return cut;
}

// The columns of `picture` from `first` on that hold ink.
int inkedColumnsFrom(const dialogkit::testing::RgbPicture& picture, int first) {
    int inked = 0;
    for (int x = first; x < picture.width; ++x)
        for (int y = 0; y < picture.height; ++y) {
            const std::size_t at = (static_cast<std::size_t>(y) * picture.width + x) * 3;
            if (*std::min_element(picture.rgb.begin() + at, picture.rgb.begin() + at + 3) <
                kInkBelow) {
                ++inked;
                break;
            }
        }
    return inked;
}

TEST(GroupCaption, TheNameAHiddenLabelGivesABoxIsNotDrawnBesideIt) {
    const dialogkit::testing::RgbPicture unnamed = boxRoomOf(kUnnamedDialog);
    int boxEnd = 0;  // the first column right of the box as a box without a name draws it
    for (int x = 0; x < unnamed.width; ++x)
        if (inkedColumnsFrom(unnamed, x) > 0) boxEnd = x + 1;
    ASSERT_GT(boxEnd, 0);
    ASSERT_LT(boxEnd, unnamed.width);
    EXPECT_EQ(inkedColumnsFrom(boxRoomOf(kNamedDialog), boxEnd), 0);
}

}  // namespace
