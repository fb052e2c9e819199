// Every control: lookup by number, text, enabled and shown state, focus, placement, and
// the check state of check boxes and options.
#include "dialogkit_win32/win32_surface.h"

#include <commctrl.h>

#include <cwchar>
#include <utility>

#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {

Win32Surface::Win32Surface(HINSTANCE instance, DialogKind kind)
    : instance_(instance), kind_(kind) {}

Win32Surface::~Win32Surface() {
    // A page's window dies with its parent dialog's; only destroy what is still there.
    if (dialog_ != nullptr && IsWindow(dialog_)) {
        SetWindowLongPtrW(dialog_, GWLP_USERDATA, 0);
        DestroyWindow(dialog_);
    }
}

void Win32Surface::addControl(int id, Win32Control control) {
    ids_[control.window] = id;
    controls_.add(id, std::move(control));
}

HWND Win32Surface::controlWindow(int id) const {
    const Win32Control* c = controls_.find(id);
    return c == nullptr ? nullptr : c->window;
}

int Win32Surface::controlOf(HWND window) const {
    for (HWND w = window; w != nullptr && w != dialog_; w = GetParent(w)) {
        const auto found = ids_.find(w);
        if (found != ids_.end()) return found->second;
    }
    return kNoId;
}

HWND Win32Surface::topLevel() const {
    return GetAncestor(dialog_, GA_ROOT);
}

bool Win32Surface::hasControl(int id) const {
    return controls_.has(id);
}

std::u16string Win32Surface::toolTip(int id) const {
    if (tips_ == nullptr) return {};
    // Room for the longest tip a row holds; the control cuts a longer one there.
    constexpr std::size_t kTipRoom = 1024;
    std::wstring tip(kTipRoom, L'\0');
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = dialog_;
    tool.uId = reinterpret_cast<UINT_PTR>(controls_.at(id).window);
    tool.lpszText = tip.data();
    SendMessageW(tips_, TTM_GETTEXTW, kTipRoom, reinterpret_cast<LPARAM>(&tool));
    tip.resize(std::wcslen(tip.c_str()));
    return fromWide(tip);
}

void Win32Surface::setToolTip(int id, std::u16string_view tip) {
    Win32Control& c = controls_.at(id);
    c.tip = std::u16string(tip);
    // A list box's tip that shows an item stays until the pointer leaves the item.
    const auto tipped = tippedItem_.find(id);
    if (tipped == tippedItem_.end() || tipped->second < 0) setToolText(c.window, tip);
}

void Win32Surface::setToolText(HWND control, std::u16string_view tip) {
    if (tips_ == nullptr) return;
    std::wstring text = toWide(tip);
    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = dialog_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = text.data();  // the control keeps its own copy
    SendMessageW(tips_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::u16string Win32Surface::text(int id) const {
    const Win32Control& c = controls_.at(id);
    switch (c.kind) {
        case ControlKind::Link:
            return c.rawText;
        case ControlKind::ListBox: {
            const auto index = SendMessageW(c.window, LB_GETCURSEL, 0, 0);
            return index == LB_ERR ? std::u16string() : itemText(id, static_cast<int>(index));
        }
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return c.textIsName ? std::u16string() : windowText(c.window);
        default:
            // A drop-down list's window text is its selected item, as the surface wants.
            return windowText(c.window);
    }
}

void Win32Surface::setText(int id, std::u16string_view text) {
    Win32Control& c = controls_.at(id);
    switch (c.kind) {
        case ControlKind::Edit:
        case ControlKind::MultiLineEdit:
            // Setting the same text again changes nothing and notifies nothing.
            if (windowText(c.window) != text) SetWindowTextW(c.window, toWide(text).c_str());
            return;
        case ControlKind::Link:
            c.rawText = std::u16string(text);
            SetWindowTextW(c.window, toWide(text).c_str());
            return;
        case ControlKind::ListBox:
        case ControlKind::DropDownList:
        case ControlKind::Icon:
            // Their window text is their selection or their picture.
            return;
        case ControlKind::GroupBox:
            SetWindowTextW(c.window, toWide(text).c_str());
            redrawAround(c.window);
            return;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            if (c.textIsName) {
                // No caption keeps the name a label gave; a caption takes its place.
                if (text.empty()) return;
                c.textIsName = false;
                SetWindowLongW(c.window, GWL_STYLE,
                               GetWindowLongW(c.window, GWL_STYLE) & ~LONG{BS_BITMAP});
            }
            SetWindowTextW(c.window, toWide(text).c_str());
            return;
        case ControlKind::Label:
        case ControlKind::LabelNoWrap: {
            const std::u16string before = windowText(c.window);
            SetWindowTextW(c.window, toWide(text).c_str());
            staticTextShown(c, before, text);
            return;
        }
        default:
            SetWindowTextW(c.window, toWide(text).c_str());
            return;
    }
}

// A group box paints its new caption over the controls on its frame (a check box on its
// title line), which are its siblings and do not know: the whole area is drawn again,
// those controls included.
void Win32Surface::redrawAround(HWND control) const {
    RECT area{};
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, dialog_, reinterpret_cast<POINT*>(&area), 2);
    RedrawWindow(dialog_, &area, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool Win32Surface::isEnabled(int id) const {
    return IsWindowEnabled(controls_.at(id).window) != FALSE;
}

void Win32Surface::setEnabled(int id, bool enabled) {
    EnableWindow(controls_.at(id).window, enabled ? TRUE : FALSE);
}

bool Win32Surface::isShown(int id) const {
    return (GetWindowLongW(controls_.at(id).window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Surface::setShown(int id, bool shown) {
    ShowWindow(controls_.at(id).window, shown ? SW_SHOWNA : SW_HIDE);
}

void Win32Surface::setFocus(int id) {
    // Through the dialog manager, so that the default button follows the focus.
    SendMessageW(topLevel(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(controls_.at(id).window),
                 TRUE);
}

void Win32Surface::focusFirstControl() {
    // The dialog manager picked one while the template was being built, before the
    // start-up could disable it; it picks again now.
    const HWND first = GetNextDlgTabItem(dialog_, nullptr, FALSE);
    if (first != nullptr) {
        SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(first), TRUE);
    }
}

int Win32Surface::focusedControl() const {
    return controlOf(GetFocus());
}

PixelRect Win32Surface::controlRect(int id) const {
    RECT r{};
    GetWindowRect(controls_.at(id).window, &r);
    MapWindowPoints(HWND_DESKTOP, dialog_, reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int Win32Surface::checkState(int id) const {
    const HWND button = controls_.in(id, kCheckable).window;
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void Win32Surface::setCheckState(int id, int state) {
    const HWND button = controls_.in(id, kCheckable).window;
    SendMessageW(button, BM_SETCHECK, state != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace dialogkit::win32
