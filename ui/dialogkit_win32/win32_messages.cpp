// The dialog procedure: the platform's notifications as surface events. Everything the
// procedure leaves alone goes to the dialog manager, which also gives Enter, Esc and the
// close box their commands (kIdOk, kIdCancel) through IsDialogMessage (message_routing.cpp)
// and WM_CLOSE.
#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>
#include <windowsx.h>

#include "dialogkit_win32/win32_surface.h"

namespace dialogkit::win32 {
namespace {

// WM_CONTEXTMENU's position when the menu key asked for it instead of the mouse.
constexpr LPARAM kKeyboardContextMenu = -1;

}  // namespace

INT_PTR CALLBACK Win32Surface::dialogProcedure(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* surface = reinterpret_cast<Win32Surface*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
        surface->dialog_ = window;
        // A dialog lets the dialog manager focus its first control; a page leaves the focus
        // where its parent dialog has it.
        return surface->kind_ == DialogKind::Popup ? TRUE : FALSE;
    }
    auto* surface = reinterpret_cast<Win32Surface*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (surface == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        surface->dialog_ = nullptr;
        return FALSE;
    }
    LRESULT result = 0;
    if (!surface->handleMessage(message, wParam, lParam, result)) return FALSE;
    SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
    return TRUE;
}

bool Win32Surface::handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
        case WM_COMMAND:
            return handleCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        case WM_NOTIFY:
            return handleNotify(*reinterpret_cast<const NMHDR*>(lParam), result);
        case WM_HSCROLL: {
            const int id = controlOf(reinterpret_cast<HWND>(lParam));
            // The end of a drag or key press moves nothing.
            if (id == kNoId || LOWORD(wParam) == TB_ENDTRACK) return false;
            notify(id, Event::SliderMoved);
            return true;
        }
        case WM_SYSCOMMAND:
            return handleSystemCommand(wParam);
        case WM_CONTEXTMENU:
            handleContextMenu(reinterpret_cast<HWND>(wParam), lParam);
            return true;
        case WM_PAINT:
            return handlePaint();
        default:
            return false;
    }
}

bool Win32Surface::handleCommand(int id, int code, HWND from) {
    if (from == nullptr) {
        // Menu commands, and Enter or Esc when the dialog has no such button.
        notify(id, Event::Clicked);
        return true;
    }
    const HWND parent = GetParent(from);
    if (parent != dialog_) {
        // The dialog manager sends a page's button command to the outer dialog.
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(from));
        return true;
    }
    const int control = controlOf(from);
    if (control == kNoId) {
        if (code == BN_CLICKED) notify(id, Event::Clicked);
        return code == BN_CLICKED;
    }
    switch (controls_.at(control).kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            if (code == BN_CLICKED) notify(control, Event::Clicked);
            if (code == BN_SETFOCUS) notify(control, Event::FocusGained);
            return true;
        case ControlKind::Edit:
        case ControlKind::MultiLineEdit:
            if (code == EN_CHANGE) notify(control, Event::TextChanged);
            if (code == EN_SETFOCUS) notify(control, Event::FocusGained);
            return true;
        case ControlKind::ListBox:
            if (code == LBN_SELCHANGE) notify(control, Event::SelectionChanged);
            if (code == LBN_SETFOCUS) notify(control, Event::FocusGained);
            return true;
        case ControlKind::DropDownList:
            if (code == CBN_SELCHANGE) notify(control, Event::SelectionChanged);
            if (code == CBN_SETFOCUS) notify(control, Event::FocusGained);
            return true;
        default:
            return false;
    }
}

bool Win32Surface::handleNotify(const NMHDR& header, LRESULT& result) {
    const int control = controlOf(header.hwndFrom);
    if (control == kNoId) return false;
    const ControlKind kind = controls_.at(control).kind;
    switch (header.code) {
        case TCN_SELCHANGE:
            notify(control, Event::SelectionChanged);
            return true;
        case TVN_SELCHANGEDW:
            if (!quietTree_) notify(control, Event::SelectionChanged);
            return true;
        case NM_CLICK:
        case NM_RETURN:
            if (kind != ControlKind::Link) return false;
            notify(control, Event::Clicked);
            return true;
        case NM_SETFOCUS:
            notify(control, Event::FocusGained);
            return false;
        case NM_CUSTOMDRAW: {
            if (kind != ControlKind::Slider) return false;
            const auto& draw = reinterpret_cast<const NMCUSTOMDRAW&>(header);
            if (draw.dwDrawStage == CDDS_PREPAINT) {
                result = CDRF_NOTIFYPOSTPAINT;
                return true;
            }
            if (draw.dwDrawStage == CDDS_POSTPAINT) notify(control, Event::SliderPainted);
            result = CDRF_DODEFAULT;
            return true;
        }
        default:
            return false;
    }
}

bool Win32Surface::handleSystemCommand(WPARAM command) {
    // The system keeps the low four bits of its own commands; the ones this program added
    // come back as they were given, so they are compared whole.
    for (const int own : systemCommands_) {
        if (command == static_cast<WPARAM>(own)) {
            notify(own, Event::Clicked);
            return true;
        }
    }
    return false;
}

void Win32Surface::handleContextMenu(HWND from, LPARAM at) {
    const int control = controlOf(from);
    Point screen{GET_X_LPARAM(at), GET_Y_LPARAM(at)};
    if (at == kKeyboardContextMenu) {
        // The menu key: the menu opens at the control's top left corner.
        RECT r{};
        GetWindowRect(from, &r);
        screen = {r.left, r.top};
    }
    notify(EventArgs{control, Event::ContextMenu, screen});
}

bool Win32Surface::handlePaint() {
    // Only the minimised window is ours to paint; otherwise the dialog manager paints.
    if (!IsIconic(dialog_)) return false;
    PAINTSTRUCT paint{};
    paintDc_ = BeginPaint(dialog_, &paint);
    notify(kNoId, Event::Paint);
    EndPaint(dialog_, &paint);
    paintDc_ = nullptr;
    return true;
}

}  // namespace dialogkit::win32
