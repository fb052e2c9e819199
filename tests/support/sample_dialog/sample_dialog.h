/*
 * Lays out, as compile-time tables, the dialogs that tests build. The ids tie the parts together:
 * a row of kControls or kFileItems gives a control or command its number, and tests listen for
 * events and read reports by that same number. kDialog gathers the control table and the menu bar,
 * and is built together with catalog(), since some captions hold only an entry number. kPage is a
 * separate child template without a menu bar.
 */
#pragma once
// A small dialog with one control of each kind, shared by the dialogkit tests.
#include <array>
#include <cstdint>

#include "dialogkit/dialog_base.h"
#include "records/string_catalog.h"

namespace sample {

inline constexpr int kEdit = 1010;
inline constexpr int kSecondEdit = 1011;
inline constexpr int kThirdEdit = 1012;
inline constexpr int kCheck = 1020;
inline constexpr int kOptionA = 1030;
inline constexpr int kOptionB = 1031;
inline constexpr int kList = 1040;
inline constexpr int kDropDown = 1041;
inline constexpr int kSlider = 1050;
inline constexpr int kProgress = 1051;
inline constexpr int kTabs = 1060;
inline constexpr int kTree = 1070;
inline constexpr int kLink = 1080;
inline constexpr int kPane = 1090;
inline constexpr int kGroup = 1091;
inline constexpr int kGroupCheck = 1092;  // on the group's title line
inline constexpr int kButton = 1100;
inline constexpr int kMultiLine = 1110;
// RecordedEvents::listen registers menu commands through the same id-keyed call as controls, so
// these numbers must stay clear of the control ids above.
inline constexpr int kMenuNew = 1501;
inline constexpr int kMenuGrayed = 1502;

inline constexpr std::uint16_t kCheckCaptionEntry = 411;
inline constexpr std::uint16_t kMissingEntry = 9999;

const leadercore::StringCatalog& catalog();

using namespace dialogkit;

// Rectangles are left, top, width and height: the slider {10, 70, 100, 20} ends at 90, four units
// above the progress bar at 94. Of the two radio buttons only kOptionA carries kGroupStart, and
// kOptionB follows it directly; keep them adjacent and in this order.
inline constexpr ControlSpec kControls[] = {
    {kGroup, ControlKind::GroupBox, {4, 4, 120, 60}, u"组"},
    {kEdit, ControlKind::Edit, {10, 10, 40, 12}},
    {kSecondEdit, ControlKind::Edit, {10, 26, 40, 12}},
    {kThirdEdit, ControlKind::Edit, {10, 42, 40, 12}},
    {kCheck,
     ControlKind::CheckBox,
     {60, 10, 60, 10},
     Caption::catalog(kCheckCaptionEntry),
     kChecked},
    {kOptionA, ControlKind::RadioButton, {60, 24, 50, 10}, u"甲", kGroupStart | kChecked},
    {kOptionB, ControlKind::RadioButton, {60, 36, 50, 10}, u"乙"},
    {kList, ControlKind::ListBox, {130, 10, 60, 40}},
    {kDropDown, ControlKind::DropDownList, {130, 54, 60, 30}},
    {kSlider, ControlKind::Slider, {10, 70, 100, 20}, {}, kTicksBoth},
    {kProgress, ControlKind::ProgressBar, {10, 94, 100, 10}, {}, kHidden},
    {kTabs, ControlKind::TabControl, {200, 10, 90, 60}},
    {kTree, ControlKind::TreeView, {200, 74, 90, 60}, {}, kTreeLinesAtRoot},
    {kLink, ControlKind::Link, {10, 110, 100, 8}},
    {kPane, ControlKind::LabelNoWrap, {10, 122, 100, 30}, u"输出", kNoPrefix},
    {kNoId, ControlKind::Label, {120, 122, 30, 10}, Caption::catalog(kMissingEntry)},
    {kMultiLine, ControlKind::MultiLineEdit, {130, 140, 60, 20}},
    {kButton, ControlKind::PushButton, {200, 140, 50, 14}, u"按钮"},
    {kIdOk, ControlKind::DefaultPushButton, {250, 160, 40, 14}, u"确定"},
    {kIdCancel, ControlKind::PushButton, {200, 160, 40, 14}, u"取消"},
    // Last, so the first control to take the focus stays the first edit.
    {kGroupCheck, ControlKind::CheckBox, {24, 3, 12, 10}},
};

inline constexpr MenuItemSpec kFileItems[] = {
    {kMenuNew, u"新建(&N)"},
    {0, {}, MenuItemKind::Separator},
    {kMenuGrayed, u"选项(&O)", MenuItemKind::Command, true},
};
inline constexpr MenuSpec kMenus[] = {{u"文件(&F)", kFileItems}};
// RecordedEvents::retitleMenus passes the same 170 and the same item ids with new texts, so change
// both together.
inline constexpr MenuBarSpec kMenuBar{170, kMenus};

inline constexpr DialogTemplate kDialog{100, DialogKind::Popup,    u"样例",   300,
                                        180, {u"MS Shell Dlg", 9}, kControls, &kMenuBar};

// Reuses kEdit: id 1010 names an edit in both templates, so ids are unique only within one of
// them.
inline constexpr ControlSpec kPageControls[] = {
    {kEdit, ControlKind::Edit, {4, 4, 40, 12}},
};
inline constexpr DialogTemplate kPage{146, DialogKind::Child,    {},           80,
                                      40,  {u"MS Shell Dlg", 8}, kPageControls};

}  // namespace sample
