#pragma once
// Dialogs as data: one table of controls per dialog, in dialog units, the way a resource
// script describes them. The toolkit's builder turns a template into real controls.
#include <cstdint>
#include <span>
#include <string_view>

namespace dialogkit {

// Control numbers with a fixed meaning: Enter issues kIdOk, Esc and the close box kIdCancel.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
// Labels and group boxes that no code addresses carry no number.
inline constexpr int kNoId = -1;

enum class ControlKind {
    PushButton,
    DefaultPushButton,  // the dialog's default button (number kIdOk by convention)
    CheckBox,           // automatic check box
    RadioButton,        // automatic option; kGroupStart begins a new exclusive group
    GroupBox,           // drawn underneath every other control
    Label,              // static text, wraps words
    LabelNoWrap,        // static text, one line per line break, cut at the right edge
    Icon,               // shows an icon resource (Caption::icon)
    Edit,               // single-line edit box
    MultiLineEdit,      // Enter goes to the dialog unless kWantReturn
    ListBox,            // single selection
    DropDownList,       // drop-down list without an edit field
    Slider,             // horizontal
    ProgressBar,
    TabControl,  // tabs only; pages are child dialogs placed on top of it
    TreeView,
    Link,  // text with <a>...</a> marking one link; a click is Event::Clicked
};

using Flags = std::uint32_t;
inline constexpr Flags kDisabled = 1u << 0;
inline constexpr Flags kHidden = 1u << 1;
inline constexpr Flags kChecked = 1u << 2;     // check box or option starts checked
inline constexpr Flags kGroupStart = 1u << 3;  // first option of an exclusive group
inline constexpr Flags kTicksBoth = 1u << 4;   // slider ticks on both sides
inline constexpr Flags kBorder = 1u << 5;      // framed static text or progress bar
inline constexpr Flags kWantReturn = 1u << 6;  // multi-line edit keeps Enter for itself
inline constexpr Flags kHScroll = 1u << 7;     // tree, list box or multi-line edit scrolls sideways
inline constexpr Flags kTreeCheckBoxes = 1u << 8;   // a check box per tree item
inline constexpr Flags kTreeLinesAtRoot = 1u << 9;  // expand buttons on top-level items
inline constexpr Flags kTreeItemTips = 1u << 10;    // a tip shows the whole text of a cut item
// Static text that shows an '&' as typed instead of underlining the next character: text
// the program or the user fills in, not a caption with an access key.
inline constexpr Flags kNoPrefix = 1u << 11;
inline constexpr Flags kReadOnly = 1u << 12;  // edit boxes: read, select and copy, no typing
// Static text where the program tells the user what happened: each new text is announced to
// assistive tools (screen readers), which read no text that nobody focuses otherwise.
inline constexpr Flags kAnnounced = 1u << 13;
// A list box shows an item's whole text as its tip while the pointer rests on the item.
inline constexpr Flags kItemTips = 1u << 14;

// A caption is either literal text or a catalog number, looked up when the dialog is built
// (a missing number leaves the literal, which may be empty). For Icon controls, the icon
// resource number.
struct Caption {
    std::u16string_view text{};
    std::uint16_t entry = 0;
    int icon = 0;

    constexpr Caption() = default;
    constexpr Caption(const char16_t* literal) : text(literal) {}
    static constexpr Caption catalog(std::uint16_t number) {
        Caption c;
        c.entry = number;
        return c;
    }
    static constexpr Caption iconResource(int number) {
        Caption c;
        c.icon = number;
        return c;
    }
};

// Position and size in dialog units (x, y, width, height).
struct DluRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct ControlSpec {
    int id = kNoId;
    ControlKind kind = ControlKind::Label;
    DluRect rect{};
    Caption caption{};
    Flags flags = 0;
    std::u16string_view tip{};  // shown while the pointer rests on the control; empty: none
};

enum class MenuItemKind {
    Command,
    Separator,
    Radio,  // a command shown with a bullet when checked; the program sets the check
};

struct MenuItemSpec {
    int command = 0;  // 0 for separators
    std::u16string_view caption{};
    MenuItemKind kind = MenuItemKind::Command;
    bool grayed = false;
    bool checked = false;  // a Radio item of a pop-up menu shows its bullet
};

// One drop-down of a menu bar, or a pop-up menu.
struct MenuSpec {
    std::u16string_view caption{};
    std::span<const MenuItemSpec> items{};
};

struct MenuBarSpec {
    int id = 0;
    std::span<const MenuSpec> menus{};
};

struct FontSpec {
    std::u16string_view face = u"MS Shell Dlg";
    int pointSize = 8;
};

enum class DialogKind {
    Popup,  // a window of its own: caption, system menu, modal frame
    Child,  // a page inside another dialog's control: no caption, no frame
};

struct DialogTemplate {
    int id = 0;
    DialogKind kind = DialogKind::Popup;
    std::u16string_view caption{};
    int width = 0;  // client size in dialog units
    int height = 0;
    FontSpec font{};
    std::span<const ControlSpec> controls{};
    const MenuBarSpec* menuBar = nullptr;
};

}  // namespace dialogkit
