// Tree views: items by handle, with their text, data, selection, expansion and check box.
#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <functional>
#include <vector>

#include "dialogkit_win32/template_writer.h"
#include "dialogkit_win32/win32_surface.h"
#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {
namespace {

// State images of a check box tree: 1 clear, 2 checked (0 is none).
constexpr UINT kUncheckedImage = 1;
constexpr UINT kCheckedImage = 2;
// The image number sits in bits 12 to 15 of an item's state, so a checked item has 0x2000 there,
// and 0x2000 >> 12 is 2.
constexpr int kStateImageShift = 12;
// Room for an item's text; a longer text is read again with more room.
constexpr std::size_t kFirstTextRoom = 256;

// A TreeItem is the control's own handle as a number, so it is good only while that item exists.
// kTreeRoot is not translated here; methods that accept it handle it before calling.
HTREEITEM itemOf(TreeItem handle) {
    return reinterpret_cast<HTREEITEM>(handle);
}
TreeItem handleOf(LRESULT item) {
    return static_cast<TreeItem>(item);
}

// Answers 0 when there is no such item, which is what ends the walks over siblings. For TVGN_ROOT
// and TVGN_CARET the control ignores the item, so callers pass 0.
TreeItem nextItem(HWND tree, TreeItem item, WPARAM relation) {
    return handleOf(
        SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(itemOf(item))));
}

UINT stateImage(HWND tree, TreeItem item) {
    const auto state = SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(itemOf(item)),
                                    TVIS_STATEIMAGEMASK);
    return static_cast<UINT>(state) >> kStateImageShift;
}

void setStateImage(HWND tree, TreeItem item, UINT image) {
    TVITEMW change{};
    change.mask = TVIF_STATE;
    change.hItem = itemOf(item);
    // The mask limits the change to the image bits; selection, expansion and the other states of
    // the item stay as they are.
    change.stateMask = TVIS_STATEIMAGEMASK;
    change.state = INDEXTOSTATEIMAGEMASK(image);
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change));
}

}  // namespace

HWND Win32Surface::tree(int id) const {
    return controls_.in(id, kTree).window;
}

TreeItem Win32Surface::insertTreeItem(int id, TreeItem parent, std::u16string_view text,
                                      std::intptr_t data) {
    const HWND view = tree(id);
    std::wstring shown = toWide(text);
    TVINSERTSTRUCTW insert{};
    // kTreeRoot is the surface's own value for "no parent" and has to become the platform's
    // TVI_ROOT. With TVI_LAST, siblings stand in the order they were inserted.
    insert.hParent = parent == kTreeRoot ? TVI_ROOT : itemOf(parent);
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = shown.data();
    insert.item.lParam = data;
    // The flag belongs to the surface, not to one tree, and has to enclose the send, because the
    // control notifies its parent before the call returns.
    quietTree_ = true;
    const TreeItem item =
        handleOf(SendMessageW(view, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    quietTree_ = false;
    return item;
}

TreeItem Win32Surface::treeChild(int id, TreeItem item) const {
    const HWND view = tree(id);
    // The root is not an item the control knows, so its first child is asked for as the first
    // top-level item. An empty tree gives 0.
    if (item == kTreeRoot) return nextItem(view, 0, TVGN_ROOT);
    return nextItem(view, item, TVGN_CHILD);
}

TreeItem Win32Surface::treeNextSibling(int id, TreeItem item) const {
    return nextItem(tree(id), item, TVGN_NEXT);
}

std::u16string Win32Surface::treeItemText(int id, TreeItem item) const {
    const HWND view = tree(id);
    for (std::size_t room = kFirstTextRoom;; room *= 2) {
        std::vector<wchar_t> text(room, L'\0');
        TVITEMW query{};
        query.mask = TVIF_TEXT;
        query.hItem = itemOf(item);
        query.pszText = text.data();
        query.cchTextMax = static_cast<int>(room);
        if (!SendMessageW(view, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query))) return {};
        // The control may answer with a pointer to a text of its own instead of filling the
        // buffer. The view is converted before the buffer goes out of scope.
        const std::wstring_view got(query.pszText);
        // A text that fills the buffer may have been cut, so only a shorter one is accepted. With
        // room for 256, 254 characters pass (255 < 256), while 255 do not and are read again with
        // 512.
        if (got.size() + 1 < room) return fromWide(got);
    }
}

std::intptr_t Win32Surface::treeItemData(int id, TreeItem item) const {
    // The structure starts zeroed, so an item that cannot be read gives 0, just like an item
    // stored with data 0.
    TVITEMW query{};
    query.mask = TVIF_PARAM;
    query.hItem = itemOf(item);
    SendMessageW(tree(id), TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&query));
    return static_cast<std::intptr_t>(query.lParam);
}

TreeItem Win32Surface::selectedTreeItem(int id) const {
    return nextItem(tree(id), 0, TVGN_CARET);
}

// Item 0 clears the selection. Selecting an item under a collapsed parent also expands that parent
// to reveal it.
void Win32Surface::selectTreeItem(int id, TreeItem item) {
    const HWND view = tree(id);
    quietTree_ = true;
    SendMessageW(view, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(itemOf(item)));
    quietTree_ = false;
}

void Win32Surface::expandTreeItem(int id, TreeItem item, bool expand) {
    // TVE_COLLAPSE only hides the children; they stay in the tree and their handles remain good.
    SendMessageW(tree(id), TVM_EXPAND, expand ? TVE_EXPAND : TVE_COLLAPSE,
                 reinterpret_cast<LPARAM>(itemOf(item)));
}

bool Win32Surface::isTreeItemExpanded(int id, TreeItem item) const {
    const auto state = SendMessageW(tree(id), TVM_GETITEMSTATE,
                                    reinterpret_cast<WPARAM>(itemOf(item)), TVIS_EXPANDED);
    return (state & TVIS_EXPANDED) != 0;
}

int Win32Surface::treeItemCheck(int id, TreeItem item) const {
    // No box (image 0) and a clear box (image 1) both read as 0. When setting, any state other
    // than 0 checks the box, so a 2 is read back as 1.
    return stateImage(tree(id), item) == kCheckedImage ? 1 : 0;
}

void Win32Surface::setTreeItemCheck(int id, TreeItem item, int state) {
    setStateImage(tree(id), item, state != 0 ? kCheckedImage : kUncheckedImage);
}

void Win32Surface::addTreeStyle(int id, Flags flags) {
    const HWND view = tree(id);
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(view, GWL_STYLE));
    SetWindowLongPtrW(view, GWL_STYLE, static_cast<LONG_PTR>(withTreeFlags(style, flags)));
    if ((flags & kTreeCheckBoxes) == 0) return;
    // Items that were there before the check boxes get a clear one, as new items do.
    std::function<void(TreeItem)> mark = [&](TreeItem item) {
        // Siblings are walked by the loop and children by recursion, so the depth of calls follows
        // the nesting of the tree, not its number of items. For A with child B, then C, the order
        // is A, B, C.
        for (; item != 0; item = nextItem(view, item, TVGN_NEXT)) {
            // Only items without an image are touched, so a repeated call keeps the boxes that are
            // already checked.
            if (stateImage(view, item) == 0) setStateImage(view, item, kUncheckedImage);
            mark(nextItem(view, item, TVGN_CHILD));
        }
    };
    mark(nextItem(view, 0, TVGN_ROOT));
}

}  // namespace dialogkit::win32
