#pragma once
// Which surface calls apply to which controls, and how the program stops when code calls
// one on a control of another kind. Such a call is a programming error that no user input
// can cause: the program stops with a message naming the control, instead of throwing
// through the toolkit's event handlers or reading a widget of the wrong type.
#include <span>
#include <string_view>

#include "dialogkit/dialog_template.h"

namespace dialogkit {

// The controls one group of surface calls applies to, and how a message names them.
struct ControlFamily {
    std::string_view name;  // completes "control 1061 is not ..."
    std::span<const ControlKind> kinds;

    constexpr bool contains(ControlKind kind) const {
        for (const ControlKind member : kinds) {
            if (member == kind) return true;
        }
        return false;
    }
};

namespace families {
inline constexpr ControlKind kCheckableKinds[] = {ControlKind::CheckBox, ControlKind::RadioButton};
inline constexpr ControlKind kItemListKinds[] = {ControlKind::ListBox, ControlKind::DropDownList,
                                                 ControlKind::TabControl};
inline constexpr ControlKind kClearableKinds[] = {ControlKind::ListBox, ControlKind::DropDownList,
                                                  ControlKind::TabControl, ControlKind::TreeView};
inline constexpr ControlKind kRangeKinds[] = {ControlKind::Slider, ControlKind::ProgressBar};
inline constexpr ControlKind kTreeKinds[] = {ControlKind::TreeView};
inline constexpr ControlKind kIconKinds[] = {ControlKind::Icon};
inline constexpr ControlKind kStaticTextKinds[] = {ControlKind::Label, ControlKind::LabelNoWrap};
}  // namespace families

inline constexpr ControlFamily kCheckable{"a check box or option button",
                                          families::kCheckableKinds};
inline constexpr ControlFamily kItemList{"a list box, drop-down list or tab control",
                                         families::kItemListKinds};
inline constexpr ControlFamily kClearable{"a list box, drop-down list, tab control or tree view",
                                          families::kClearableKinds};
inline constexpr ControlFamily kRanged{"a slider or progress bar", families::kRangeKinds};
inline constexpr ControlFamily kTree{"a tree view", families::kTreeKinds};
inline constexpr ControlFamily kIconControl{"an icon", families::kIconKinds};
inline constexpr ControlFamily kStaticText{"a static text", families::kStaticTextKinds};

// Both print "dialogkit: <message>" to standard error and abort.
// "control 1061 is not a check box or option button"
[[noreturn]] void stopOnWrongKind(int id, const ControlFamily& family);
// "dialog has no control 4242"
[[noreturn]] void stopOnMissingControl(int id);

}  // namespace dialogkit
