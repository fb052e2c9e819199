// Turns a dialog template into a dialog window: the template is written in memory as the
// platform's resource would be and handed to the dialog manager, which makes the controls
// and places them in dialog units of the template's font.
#include "dialogkit_win32/win32_toolkit.h"

#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dialogkit/control_names.h"
#include "dialogkit/template_rows.h"
#include "dialogkit_win32/menu_builder.h"
#include "dialogkit_win32/template_writer.h"
#include "dialogkit_win32/win32_surface.h"
#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {
namespace {

constexpr DWORD kControlClasses = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS |
                                  ICC_TAB_CLASSES | ICC_TREEVIEW_CLASSES | ICC_LINK_CLASS;

// Start-up states a template cannot say: checked boxes, tree check boxes.
void applyRowState(Win32Surface& surface, int id, const ControlSpec& row) {
    if (kCheckable.contains(row.kind) && (row.flags & kChecked)) surface.setCheckState(id, 1);
    if (row.kind == ControlKind::TreeView && (row.flags & kTreeCheckBoxes)) {
        surface.addTreeStyle(id, kTreeCheckBoxes);
    }
}

// A link control of ours holds one link, so it keeps no key of the dialog's: Tab leaves it
// at once, and Enter or Space on it is a click, from the first press on.
LRESULT CALLBACK oneLinkKeys(HWND link, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR) {
    const auto activates = [](WPARAM key) { return key == VK_RETURN || key == VK_SPACE; };
    switch (message) {
        case WM_GETDLGCODE: {
            const auto* asked = reinterpret_cast<const MSG*>(lParam);
            const bool ours =
                asked != nullptr && asked->message == WM_KEYDOWN && activates(asked->wParam);
            return ours ? DLGC_WANTMESSAGE : 0;
        }
        case WM_KEYDOWN:
            if (!activates(wParam)) break;
            {
                NMHDR header{link, static_cast<UINT_PTR>(GetDlgCtrlID(link)),
                             static_cast<UINT>(NM_RETURN)};
                SendMessageW(GetParent(link), WM_NOTIFY, header.idFrom,
                             reinterpret_cast<LPARAM>(&header));
            }
            return 0;
        case WM_CHAR:
            if (wParam == L' ' || wParam == L'\r') return 0;
            break;
        case WM_NCDESTROY:
            RemoveWindowSubclass(link, &oneLinkKeys, 0);
            break;
        default:
            break;
    }
    return DefSubclassProc(link, message, wParam, lParam);
}

// A list box with item tips tells the surface which item the pointer rests on.
LRESULT CALLBACK itemTips(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                          DWORD_PTR surface) {
    if (message == WM_MOUSEMOVE) {
        const auto found = SendMessageW(list, LB_ITEMFROMPOINT, 0, lParam);
        const bool outside = HIWORD(found) != 0;
        reinterpret_cast<Win32Surface*>(surface)->showItemTip(
            static_cast<int>(id), outside ? -1 : static_cast<int>(LOWORD(found)));
    } else if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(list, &itemTips, id);
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

// The controls in creation order, which is the order of the template's rows.
void collectControls(Win32Surface& surface, const DialogTemplate& dialog,
                     const leadercore::StringCatalog& catalog) {
    RowNumbers numbers;
    const std::vector<int> labels = namingLabels(dialog.controls);
    std::vector<int> rowIds;
    HWND child = GetWindow(surface.window(), GW_CHILD);
    for (const ControlSpec& row : dialog.controls) {
        if (child == nullptr) throw std::runtime_error("dialog manager made fewer controls");
        const int id = numbers.numberOf(row);
        // A link's window already shows the template's caption; the surface keeps its
        // marked-up text, which the window does not give back.
        std::u16string rawText;
        if (row.kind == ControlKind::Link) {
            rawText = captionText(row.caption, catalog);
            SetWindowSubclass(child, &oneLinkKeys, 0, 0);
        }
        Win32Control control{child, row.kind, std::move(rawText)};
        control.flags = row.flags;
        surface.addControl(id, std::move(control));
        applyRowState(surface, id, row);
        const int label = labels[rowIds.size()];
        if (label >= 0) surface.nameBy(rowIds[static_cast<std::size_t>(label)], id);
        rowIds.push_back(id);
        if (row.kind == ControlKind::ListBox && (row.flags & kItemTips))
            SetWindowSubclass(child, &itemTips, static_cast<UINT_PTR>(id),
                              reinterpret_cast<DWORD_PTR>(&surface));
        child = GetWindow(child, GW_HWNDNEXT);
    }
}

// One tooltip window for the dialog, holding the tip of every row that has one.
void addToolTips(Win32Surface& surface, const DialogTemplate& dialog, HINSTANCE instance) {
    HWND tips = nullptr;
    RowNumbers numbers;
    for (const ControlSpec& row : dialog.controls) {
        const int id = numbers.numberOf(row);
        if (row.tip.empty() && (row.flags & kItemTips) == 0) continue;
        if (tips == nullptr) {
            tips = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                   surface.window(), nullptr, instance, nullptr);
            if (tips == nullptr) return;  // a dialog without tips still works
            surface.setToolTips(tips);
        }
        std::wstring text = toWide(row.tip);
        TOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = surface.window();
        tool.uId = reinterpret_cast<UINT_PTR>(surface.controlWindow(id));
        tool.lpszText = text.data();  // the control keeps its own copy
        SendMessageW(tips, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        surface.setToolTip(id, row.tip);
    }
}

// A menu bar takes room from the client area; the window grows so the client area keeps
// the template's size.
void attachMenuBar(HWND window, const MenuBarSpec& bar) {
    RECT before{};
    GetClientRect(window, &before);
    SetMenu(window, buildMenuBar(bar));
    RECT after{};
    GetClientRect(window, &after);
    RECT frame{};
    GetWindowRect(window, &frame);
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + (before.right - after.right),
                 frame.bottom - frame.top + (before.bottom - after.bottom),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

Win32Toolkit::Win32Toolkit() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), kControlClasses};
    InitCommonControlsEx(&classes);
}

std::unique_ptr<Surface> Win32Toolkit::build(const DialogTemplate& dialog,
                                             const leadercore::StringCatalog& catalog,
                                             Surface* parent, int hostControl) {
    // Every surface this toolkit sees was made by it.
    auto* parentSurface = static_cast<Win32Surface*>(parent);
    const bool child = dialog.kind == DialogKind::Child;
    HWND parentWindow = nullptr;
    if (parentSurface) {
        parentWindow = child ? parentSurface->controlWindow(hostControl) : parentSurface->window();
    }
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const std::vector<WORD> bytes = dialogTemplateBytes(dialog, catalog);
    auto surface = std::make_unique<Win32Surface>(instance, dialog.kind);
    const HWND window = CreateDialogIndirectParamW(
        instance, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()), parentWindow,
        &Win32Surface::dialogProcedure, reinterpret_cast<LPARAM>(surface.get()));
    if (window == nullptr) {
        throw std::runtime_error("the dialog manager refused dialog " + std::to_string(dialog.id) +
                                 " (error " + std::to_string(GetLastError()) + ")");
    }
    collectControls(*surface, dialog, catalog);
    addToolTips(*surface, dialog, instance);
    if (dialog.menuBar) {
        attachMenuBar(window, *dialog.menuBar);
        surface->setMenuBar(GetMenu(window));
    }
    return surface;
}

}  // namespace dialogkit::win32
