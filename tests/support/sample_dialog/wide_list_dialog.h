#pragma once
// A dialog of one list box narrower than the folder paths it lists, as the mod controls'
// folder list is: it scrolls sideways and tips each item whole.
#include "dialogkit/dialog_base.h"

namespace sample {

inline constexpr int kWideList = 1954;
inline constexpr dialogkit::ControlSpec kWideListControls[] = {
    {kWideList,
     dialogkit::ControlKind::ListBox,
     {4, 4, 90, 35},
     {},
     dialogkit::kHScroll | dialogkit::kItemTips,
     u"Folders read"},
};
inline constexpr dialogkit::DialogTemplate kWideListDialog{
    102, dialogkit::DialogKind::Popup, u"Marvex", 100, 50, {u"MS Shell Dlg", 9}, kWideListControls};

inline constexpr char16_t kGameFolder[] =
    u"C:\\Program Files (x86)\\Paradox Interactive\\Hearts of Iron III";
inline constexpr char16_t kModFolder[] =
    u"C:\\Program Files (x86)\\Paradox Interactive\\Hearts of Iron III\\mod\\My Mod";

}  // namespace sample
