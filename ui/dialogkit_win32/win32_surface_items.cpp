// List boxes, drop-down lists and tab controls: items by index. A call on any other
// control stops the program.
#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <vector>

#include "dialogkit_win32/win32_surface.h"
#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {
namespace {

// The platform's longest tab caption read back; ours are a few characters.
constexpr int kTabTextRoom = 256;

// The default branch speaks to tab controls: both callers look the control up with kItemList
// first, so a kind added to that set needs a case of its own here.
int itemCountOf(const Win32Control& c) {
    switch (c.kind) {
        case ControlKind::ListBox:
            return static_cast<int>(SendMessageW(c.window, LB_GETCOUNT, 0, 0));
        case ControlKind::DropDownList:
            return static_cast<int>(SendMessageW(c.window, CB_GETCOUNT, 0, 0));
        default:
            return static_cast<int>(SendMessageW(c.window, TCM_GETITEMCOUNT, 0, 0));
    }
}

}  // namespace

void Win32Surface::clearItems(int id) {
    const Win32Control& c = controls_.in(id, kClearable);
    switch (c.kind) {
        case ControlKind::ListBox:
            SendMessageW(c.window, LB_RESETCONTENT, 0, 0);
            fitListExtent(id);
            return;
        case ControlKind::DropDownList:
            SendMessageW(c.window, CB_RESETCONTENT, 0, 0);
            return;
        case ControlKind::TabControl:
            SendMessageW(c.window, TCM_DELETEALLITEMS, 0, 0);
            return;
        default: {
            // Deleting the selected item reports a new selection; the surface's own change
            // reports nothing.
            quietTree_ = true;
            SendMessageW(c.window, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
            quietTree_ = false;
            return;
        }
    }
}

void Win32Surface::insertItem(int id, int index, std::u16string_view text) {
    const Win32Control& c = controls_.in(id, kItemList);
    std::wstring shown = toWide(text);
    const auto lparam = reinterpret_cast<LPARAM>(shown.c_str());
    switch (c.kind) {
        case ControlKind::ListBox:
            SendMessageW(c.window, LB_INSERTSTRING, static_cast<WPARAM>(index), lparam);
            fitListExtent(id);
            return;
        case ControlKind::DropDownList:
            SendMessageW(c.window, CB_INSERTSTRING, static_cast<WPARAM>(index), lparam);
            return;
        default: {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = shown.data();
            const int at = index < 0 ? itemCountOf(c) : index;
            SendMessageW(c.window, TCM_INSERTITEMW, static_cast<WPARAM>(at),
                         reinterpret_cast<LPARAM>(&item));
            return;
        }
    }
}

int Win32Surface::itemCount(int id) const {
    return itemCountOf(controls_.in(id, kItemList));
}

// An index that does not exist gives an empty text, the same answer as an item whose text is
// empty.
std::u16string Win32Surface::itemText(int id, int index) const {
    const Win32Control& c = controls_.in(id, kItemList);
    const auto at = static_cast<WPARAM>(index);
    switch (c.kind) {
        case ControlKind::ListBox:
        case ControlKind::DropDownList: {
            const bool list = c.kind == ControlKind::ListBox;
            const auto length =
                SendMessageW(c.window, list ? LB_GETTEXTLEN : CB_GETLBTEXTLEN, at, 0);
            // A bad index is reported as -1. Going on would make a buffer of -1 + 1 = 0 characters
            // and then ask the control to write into it.
            if (length < 0) return {};
            // The reported length leaves out the closing null that the control writes too. For
            // "Open" it is 4, the buffer holds 5, and the resize to the copied 4 drops the null
            // again.
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            const auto copied = SendMessageW(c.window, list ? LB_GETTEXT : CB_GETLBTEXT, at,
                                             reinterpret_cast<LPARAM>(text.data()));
            text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
            return fromWide(text);
        }
        default: {
            // Tab controls have no message for the length of a caption, so the room is fixed and a
            // longer caption comes back cut.
            std::vector<wchar_t> room(kTabTextRoom, L'\0');
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            item.pszText = room.data();
            item.cchTextMax = kTabTextRoom;
            if (!SendMessageW(c.window, TCM_GETITEMW, at, reinterpret_cast<LPARAM>(&item)))
                return {};
            // The text is read through item.pszText and not from the buffer, because the control
            // may point that member at a text of its own.
            return fromWide(item.pszText);
        }
    }
}

// All three messages answer -1 when nothing is selected, so callers need no difference between the
// kinds.
int Win32Surface::currentIndex(int id) const {
    const Win32Control& c = controls_.in(id, kItemList);
    switch (c.kind) {
        case ControlKind::ListBox:
            return static_cast<int>(SendMessageW(c.window, LB_GETCURSEL, 0, 0));
        case ControlKind::DropDownList:
            return static_cast<int>(SendMessageW(c.window, CB_GETCURSEL, 0, 0));
        default:
            return static_cast<int>(SendMessageW(c.window, TCM_GETCURSEL, 0, 0));
    }
}

// For list boxes and drop-down lists -1 takes the selection away. None of these messages sends a
// selection notification to the parent, so no quiet flag is needed as it is for trees.
void Win32Surface::setCurrentIndex(int id, int index) {
    const Win32Control& c = controls_.in(id, kItemList);
    const auto at = static_cast<WPARAM>(index);
    switch (c.kind) {
        case ControlKind::ListBox:
            SendMessageW(c.window, LB_SETCURSEL, at, 0);
            return;
        case ControlKind::DropDownList:
            SendMessageW(c.window, CB_SETCURSEL, at, 0);
            return;
        default:
            SendMessageW(c.window, TCM_SETCURSEL, at, 0);
            return;
    }
}

}  // namespace dialogkit::win32
