#include "dialogkit_win32/template_writer.h"

#include <commctrl.h>

#include <limits>
#include <stdexcept>
#include <string_view>

#include "dialogkit/template_rows.h"

namespace dialogkit::win32 {
namespace {

// The number every unnamed control carries, as in resource scripts.
constexpr WORD kStaticId = 0xFFFF;
// The predefined classes a template names by number instead of by name.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kListBoxAtom = 0x0083;
constexpr WORD kComboBoxAtom = 0x0085;
// A class, title or menu given by number starts with this word.
constexpr WORD kOrdinalMarker = 0xFFFF;
constexpr WORD kExtendedTemplateVersion = 1;
constexpr WORD kExtendedTemplateSignature = 0xFFFF;
constexpr WORD kNormalWeight = FW_NORMAL;

struct ControlClass {
    WORD atom = 0;           // a predefined class (button, edit, ...), or 0
    std::wstring_view name;  // a common control's class name when atom is 0
    DWORD style = 0;         // WS_CHILD and the row's flags are added by the writer
    DWORD extendedStyle = 0;
};

class TemplateBuffer {
  public:
    void word(WORD value) { words_.push_back(value); }
    void dword(DWORD value) {
        word(LOWORD(value));
        word(HIWORD(value));
    }
    void coordinate(int value) {
        if (value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
            throw std::length_error("dialog unit outside a template's 16-bit range");
        word(static_cast<WORD>(static_cast<short>(value)));
    }
    void text(std::u16string_view value) {
        for (const char16_t unit : value) word(static_cast<WORD>(unit));
        word(0);
    }
    void text(std::wstring_view value) {
        for (const wchar_t unit : value) word(static_cast<WORD>(unit));
        word(0);
    }
    void ordinal(WORD value) {
        word(kOrdinalMarker);
        word(value);
    }
    // Every control entry starts on a DWORD boundary.
    void alignToDword() {
        if (words_.size() % 2 != 0) word(0);
    }
    std::size_t size() const { return words_.size(); }
    void patch(std::size_t at, WORD value) { words_[at] = value; }
    std::vector<WORD> take() { return std::move(words_); }

  private:
    std::vector<WORD> words_;
};

DWORD stateStyle(Flags flags) {
    DWORD style = WS_CHILD;
    if ((flags & kHidden) == 0) style |= WS_VISIBLE;
    if (flags & kDisabled) style |= WS_DISABLED;
    return style;
}

DWORD staticStyle(Flags flags) {
    DWORD style = 0;
    if (flags & kBorder) style |= SS_SUNKEN;
    if (flags & kNoPrefix) style |= SS_NOPREFIX;
    return style;
}

DWORD treeStyle(Flags flags) {
    // Check boxes come later through the surface, before the first item, as the platform
    // asks of that style.
    return withTreeFlags(TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS | TVS_INFOTIP |
                             TVS_NOHSCROLL | WS_BORDER | WS_TABSTOP,
                         flags & ~kTreeCheckBoxes);
}

DWORD multiLineEditStyle(Flags flags) {
    DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    if (flags & kWantReturn) style |= ES_WANTRETURN;
    if (flags & kHScroll) style |= ES_AUTOHSCROLL | WS_HSCROLL;
    if (flags & kReadOnly) style |= ES_READONLY;
    return style;
}

// The window class and styles that stand for a control kind with the row's flags.
ControlClass controlClass(const ControlSpec& row) {
    const Flags flags = row.flags;
    switch (row.kind) {
        case ControlKind::PushButton:
            return {kButtonAtom, {}, BS_PUSHBUTTON | BS_NOTIFY | WS_TABSTOP};
        case ControlKind::DefaultPushButton:
            return {kButtonAtom, {}, BS_DEFPUSHBUTTON | BS_NOTIFY | WS_TABSTOP};
        case ControlKind::CheckBox:
            return {kButtonAtom, {}, BS_AUTOCHECKBOX | BS_NOTIFY | WS_TABSTOP};
        case ControlKind::RadioButton:
            return {kButtonAtom, {}, BS_AUTORADIOBUTTON | BS_NOTIFY};
        case ControlKind::GroupBox:
            return {kButtonAtom, {}, BS_GROUPBOX};
        case ControlKind::Label:
            return {kStaticAtom, {}, SS_LEFT | staticStyle(flags)};
        case ControlKind::LabelNoWrap:
            return {kStaticAtom, {}, SS_LEFTNOWORDWRAP | staticStyle(flags)};
        case ControlKind::Icon:
            return {kStaticAtom, {}, SS_ICON};
        case ControlKind::Edit:
            return {kEditAtom,
                    {},
                    ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP |
                        ((flags & kReadOnly) ? DWORD{ES_READONLY} : DWORD{0})};
        case ControlKind::MultiLineEdit:
            return {kEditAtom, {}, multiLineEditStyle(flags)};
        case ControlKind::ListBox:
            // The template's height, not the nearest whole number of rows.
            return {kListBoxAtom,
                    {},
                    LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP |
                        ((flags & kHScroll) ? DWORD{WS_HSCROLL} : DWORD{0})};
        case ControlKind::DropDownList:
            return {kComboBoxAtom, {}, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP};
        case ControlKind::Slider:
            return {
                0, TRACKBAR_CLASSW,
                TBS_HORZ | WS_TABSTOP |
                    ((flags & kTicksBoth) ? DWORD{TBS_BOTH | TBS_AUTOTICKS} : DWORD{TBS_NOTICKS})};
        case ControlKind::ProgressBar:
            return {0, PROGRESS_CLASSW, (flags & kBorder) ? DWORD{WS_BORDER} : DWORD{0}};
        case ControlKind::TabControl:
            // A Tab stop itself: a control parent would be walked into instead, and never
            // take the focus. The pages it holds are control parents; Tab reaches the shown
            // one's controls after the tab control (keyboard_navigation.cpp).
            return {0, WC_TABCONTROLW, WS_TABSTOP | WS_CLIPSIBLINGS};
        case ControlKind::TreeView:
            return {0, WC_TREEVIEWW, treeStyle(flags)};
        case ControlKind::Link:
            return {0, WC_LINK, WS_TABSTOP};
    }
    return {kStaticAtom, {}, SS_LEFT};
}

}  // namespace

DWORD withTreeFlags(DWORD style, Flags flags) {
    if (flags & kTreeCheckBoxes) style |= TVS_CHECKBOXES;
    if (flags & kTreeLinesAtRoot) style |= TVS_LINESATROOT;
    if (flags & kHScroll) style &= ~DWORD{TVS_NOHSCROLL};
    return style;
}

std::vector<WORD> dialogTemplateBytes(const DialogTemplate& dialog,
                                      const leadercore::StringCatalog& catalog) {
    if (dialog.controls.size() > std::numeric_limits<WORD>::max())
        throw std::length_error("too many controls for one dialog template");
    TemplateBuffer buffer;
    const bool child = dialog.kind == DialogKind::Child;
    const DWORD style = child ? DS_SETFONT | DS_CONTROL | WS_CHILD
                              : DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    buffer.word(kExtendedTemplateVersion);
    buffer.word(kExtendedTemplateSignature);
    buffer.dword(0);  // help context
    buffer.dword(child ? WS_EX_CONTROLPARENT : 0);
    buffer.dword(style);
    buffer.word(static_cast<WORD>(dialog.controls.size()));
    buffer.coordinate(0);
    buffer.coordinate(0);
    buffer.coordinate(dialog.width);
    buffer.coordinate(dialog.height);
    buffer.word(0);  // no menu resource: the menu bar is built from the template's table
    buffer.word(0);  // the dialog class
    buffer.text(dialog.caption);
    buffer.word(static_cast<WORD>(dialog.font.pointSize));
    buffer.word(kNormalWeight);
    buffer.word(MAKEWORD(FALSE, DEFAULT_CHARSET));  // not italic; the default character set
    buffer.text(dialog.font.face);

    bool radioSeen = false;
    for (const ControlSpec& row : dialog.controls) {
        buffer.alignToDword();
        const ControlClass cls = controlClass(row);
        DWORD controlStyle = cls.style | stateStyle(row.flags);
        if (row.kind == ControlKind::RadioButton) {
            // An exclusive group runs from one WS_GROUP control to the next; only options
            // open one, so controls between two options of a group leave it whole.
            if ((row.flags & kGroupStart) || !radioSeen) controlStyle |= WS_GROUP | WS_TABSTOP;
            radioSeen = true;
        }
        buffer.dword(0);  // help context
        buffer.dword(cls.extendedStyle);
        buffer.dword(controlStyle);
        buffer.coordinate(row.rect.x);
        buffer.coordinate(row.rect.y);
        buffer.coordinate(row.rect.width);
        buffer.coordinate(row.rect.height);
        buffer.dword(row.id == kNoId ? kStaticId : static_cast<DWORD>(row.id));
        if (cls.atom != 0) {
            buffer.ordinal(cls.atom);
        } else {
            buffer.text(cls.name);
        }
        if (row.kind == ControlKind::Icon) {
            buffer.ordinal(static_cast<WORD>(row.caption.icon));
        } else {
            buffer.text(captionText(row.caption, catalog));
        }
        buffer.word(0);  // no creation data
    }
    return buffer.take();
}

}  // namespace dialogkit::win32
