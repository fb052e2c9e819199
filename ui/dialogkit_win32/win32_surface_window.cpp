// The dialog window itself: icons, menu bar items, caption, placement, the minimised
// paint, and the modal run with its pop-up menus.
#include <algorithm>
#include <vector>

#include "dialogkit_win32/menu_builder.h"
#include "dialogkit_win32/message_routing.h"
#include "dialogkit_win32/win32_surface.h"
#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {
namespace {

// Room for a menu item's caption; ours are a few words.
constexpr int kMenuTextRoom = 256;

}  // namespace

HICON Win32Surface::loadIcon(int iconNumber, int width, int height) const {
    // Shared: the platform keeps the picture with the module, nothing to free.
    return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(iconNumber), IMAGE_ICON, width,
                                         height, LR_DEFAULTCOLOR | LR_SHARED));
}

HICON Win32Surface::loadIcon(int iconNumber) const {
    const auto [width, height] = systemIconSize();
    return loadIcon(iconNumber, width, height);
}

// Each size is loaded for itself, so the small icon need not be scaled from the big one. A size
// that fails to load is not sent, since a null icon would remove the one the window has.
void Win32Surface::setWindowIcon(int iconNumber) {
    const HICON big = loadIcon(iconNumber);
    const HICON small =
        loadIcon(iconNumber, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    if (big) SendMessageW(dialog_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    if (small) SendMessageW(dialog_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
}

void Win32Surface::setControlIcon(int id, int iconNumber) {
    const HWND picture = controls_.in(id, kIconControl).window;
    const HICON icon = loadIcon(iconNumber);
    if (icon) SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

bool Win32Surface::hasMenuItem(int command) const {
    // A search by command also looks into the submenus and answers -1 when it finds nothing. The
    // null test covers a dialog without a menu bar.
    return menu_ != nullptr &&
           GetMenuState(menu_, static_cast<UINT>(command), MF_BYCOMMAND) != static_cast<UINT>(-1);
}

std::u16string Win32Surface::menuItemText(int command) const {
    if (!hasMenuItem(command)) return {};
    std::vector<wchar_t> text(kMenuTextRoom, L'\0');
    // The length leaves out the closing null, so a caption is cut after 255 characters.
    const int length =
        GetMenuStringW(menu_, static_cast<UINT>(command), text.data(), kMenuTextRoom, MF_BYCOMMAND);
    return fromWide(std::wstring_view(text.data(), static_cast<std::size_t>(length)));
}

bool Win32Surface::isMenuItemEnabled(int command) const {
    if (!hasMenuItem(command)) return false;
    const UINT state = GetMenuState(menu_, static_cast<UINT>(command), MF_BYCOMMAND);
    return (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

void Win32Surface::setMenuItemEnabled(int command, bool enabled) {
    if (!hasMenuItem(command)) return;
    EnableMenuItem(menu_, static_cast<UINT>(command),
                   MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    // The platform does not redraw the bar by itself after a change to its menu.
    DrawMenuBar(dialog_);
}

// Finds the menu for the check mark methods. The menu bar wins if a command is in both, and only
// commands added by addSystemMenuItems are looked for in the system menu, so the platform's own
// entries there give null. FALSE asks for the window's menu as it stands; TRUE would reset it.
HMENU Win32Surface::menuHolding(int command) const {
    if (hasMenuItem(command)) return menu_;
    for (const int own : systemCommands_) {
        if (own == command) return GetSystemMenu(dialog_, FALSE);
    }
    return nullptr;
}

bool Win32Surface::isMenuItemChecked(int command) const {
    const HMENU menu = menuHolding(command);
    // The state of a command that is not found is -1, with every bit set, and would read as
    // checked.
    if (menu == nullptr) return false;
    return (GetMenuState(menu, static_cast<UINT>(command), MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void Win32Surface::setMenuItemChecked(int command, bool checked) {
    const HMENU menu = menuHolding(command);
    if (menu == nullptr) return;
    CheckMenuItem(menu, static_cast<UINT>(command),
                  MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// Menus are matched by position and their items by command, so the bar passed in must list its
// menus in the order of the one on the window.
void Win32Surface::setMenuTexts(const MenuBarSpec& bar) {
    if (menu_ == nullptr) return;
    const auto setText = [](HMENU menu, UINT item, BOOL byPosition, std::u16string_view text) {
        std::wstring wide = toWide(text);
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        // Only the text is replaced; the command, the check mark and the enabled state of the item
        // stay.
        info.fMask = MIIM_STRING;
        info.dwTypeData = wide.data();
        SetMenuItemInfoW(menu, item, byPosition, &info);
    };
    for (std::size_t m = 0; m < bar.menus.size(); ++m) {
        setText(menu_, static_cast<UINT>(m), TRUE, bar.menus[m].caption);
        for (const MenuItemSpec& item : bar.menus[m].items) {
            if (item.kind == MenuItemKind::Separator) continue;
            setText(menu_, static_cast<UINT>(item.command), FALSE, item.caption);
        }
    }
    DrawMenuBar(dialog_);
}

void Win32Surface::addSystemMenuItems(const MenuSpec& menu) {
    const HMENU system = GetSystemMenu(dialog_, FALSE);
    if (system == nullptr) return;
    // Sets the added items apart from the platform's own.
    AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
    for (const MenuItemSpec& item : menu.items) {
        if (item.kind == MenuItemKind::Separator) {
            AppendMenuW(system, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        AppendMenuW(system, MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED),
                    static_cast<UINT_PTR>(item.command), toWide(item.caption).c_str());
        if (item.kind == MenuItemKind::Radio) showAsRadio(system, item.command);
        // menuHolding finds a command in the system menu only through this list; without the entry
        // its check mark could be neither read nor set.
        systemCommands_.push_back(item.command);
    }
}

std::u16string Win32Surface::title() const {
    return windowText(dialog_);
}

void Win32Surface::setTitle(std::u16string_view title) {
    SetWindowTextW(dialog_, toWide(title).c_str());
}

void Win32Surface::placeOnFirstShow() {
    // Only the first show places the window, so a dialog hidden and shown again stays where the
    // user moved it. Other kinds than Popup are never placed here.
    if (kind_ != DialogKind::Popup || placed_) return;
    placed_ = true;
    // A main window centred on its screen's work area, any other over its owner, as users
    // expect of dialog programs; never partly off the work area.
    const HWND owner = GetWindow(dialog_, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // The owner decides the monitor, so a dialog opens on the same screen as the window it belongs
    // to.
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : dialog_, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT area = monitor.rcWork;
    RECT around = area;
    // A minimised window's rectangle lies off the screen and a hidden one tells the user nothing,
    // so in both cases the work area is used instead.
    if (owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner))
        GetWindowRect(owner, &around);
    RECT frame{};
    GetWindowRect(dialog_, &frame);
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    // With an owner from 100 to 900 and a dialog 400 wide, x is 100 + (800 - 400) / 2 = 300. For a
    // dialog wider than the work area, std::max raises the upper bound to the lower one, as
    // std::clamp requires, and the left edge stays in view.
    const LONG x = std::clamp(around.left + (around.right - around.left - width) / 2, area.left,
                              std::max(area.left, area.right - width));
    const LONG y = std::clamp(around.top + (around.bottom - around.top - height) / 2, area.top,
                              std::max(area.top, area.bottom - height));
    SetWindowPos(dialog_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Surface::showWindow(bool shown) {
    if (shown) {
        clearEnd();
        placeOnFirstShow();
    } else if (kind_ == DialogKind::Child && IsChild(dialog_, GetFocus())) {
        // A hidden window keeps the focus it had: keys would go on into a control no one
        // sees. A page about to hide gives it to the control it sits on (the tabs).
        SendMessageW(topLevel(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetParent(dialog_)), TRUE);
    }
    ShowWindow(dialog_, shown ? SW_SHOW : SW_HIDE);
}

bool Win32Surface::isWindowShown() const {
    // Reads the window's own style bit. IsWindowVisible would also ask the parents, and a shown
    // page in a hidden dialog would count as hidden.
    return (GetWindowLongW(dialog_, GWL_STYLE) & WS_VISIBLE) != 0;
}

PixelRect Win32Surface::clientRect(int id) const {
    RECT r{};
    GetClientRect(controls_.at(id).window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void Win32Surface::setWindowRect(PixelRect rect) {
    SetWindowPos(dialog_, nullptr, rect.x, rect.y, rect.width, rect.height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

PixelRect Win32Surface::windowRect() const {
    RECT r{};
    GetWindowRect(dialog_, &r);
    // A page is placed in its parent's client coordinates, a dialog on the screen.
    if (kind_ == DialogKind::Child) {
        // The rectangle is converted as two points, its corners. With the parent's client area
        // starting at (100, 50) on the screen, a page at (110, 70) comes out at (10, 20), which
        // setWindowRect takes back unchanged.
        MapWindowPoints(HWND_DESKTOP, GetParent(dialog_), reinterpret_cast<POINT*>(&r), 2);
    }
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

PixelRect Win32Surface::toPixels(DluRect rect) const {
    // Each value is scaled on its own, as the dialog manager places controls.
    RECT r{rect.x, rect.y, rect.width, rect.height};
    // Width and height travel in the right and bottom members and come back as sizes, not as
    // edges. With base units of 8 by 16 pixels, 50 by 14 units become 50 * 8 / 4 = 100 by 14 * 16
    // / 8 = 28 pixels.
    MapDialogRect(dialog_, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// The window and its controls are painted where they are invalid, at once; no message of
// the queue is handled, so no input reaches the dialog meanwhile.
void Win32Surface::paintPending() {
    RedrawWindow(topLevel(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

bool Win32Surface::isMinimized() const {
    return IsIconic(topLevel()) != FALSE;
}

std::pair<int, int> Win32Surface::systemIconSize() const {
    return {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)};
}

void Win32Surface::drawIcon(int iconNumber, Point at) {
    // Without a paint in progress there is no device context to draw on, and the call does
    // nothing.
    if (paintDc_ == nullptr) return;
    SendMessageW(dialog_, WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(paintDc_), 0);
    const HICON icon = loadIcon(iconNumber);
    if (icon) DrawIcon(paintDc_, at.x, at.y, icon);
}

void Win32Surface::endDialog(int result) {
    // The result has to be recorded before the loop is woken, because the loop tests it right
    // after handling the message. The window is only hidden in either case, not destroyed, so it
    // can be shown again.
    recordEnd(result);
    if (modalRunning_) {
        // Wakes the modal loop, which hides the window once it has ended.
        PostMessageW(dialog_, WM_NULL, 0, 0);
        return;
    }
    ShowWindow(dialog_, SW_HIDE);
}

int Win32Surface::execModal() {
    // A result left from an earlier run would end the loop before its first message.
    clearEnd();
    const HWND owner = GetWindow(dialog_, GW_OWNER);
    // Only an owner that was enabled is disabled, and only then enabled again at the end; one that
    // was already disabled by something else stays so.
    const bool disableOwner = owner != nullptr && IsWindowEnabled(owner);
    if (disableOwner) EnableWindow(owner, FALSE);
    placeOnFirstShow();
    ShowWindow(dialog_, SW_SHOW);
    modalRunning_ = true;
    MSG message{};
    while (!endResult() && IsWindow(dialog_)) {
        // No window filter is given, so the other windows of this thread go on working while the
        // dialog runs. The answer is 0 for a quit request and -1 for an error; both leave the
        // loop.
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // A quit request ends this loop and is left for the loop outside it.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        routeMessage(message);
    }
    // From here on endDialog hides the window itself, as no loop is left to do it.
    modalRunning_ = false;
    // The owner comes back before this window goes, so the activation returns to it.
    if (disableOwner) EnableWindow(owner, TRUE);
    if (IsWindow(dialog_)) ShowWindow(dialog_, SW_HIDE);
    // A run that stops without a result, by a quit request, an error or the window's destruction,
    // counts as cancelled.
    return endResult().value_or(kIdCancel);
}

int Win32Surface::execPopupMenu(const MenuSpec& menu, Point screenPos) {
    const HMENU popup = buildPopupMenu(menu);
    // The chosen command is returned and not sent to the window, so the caller has to act on it. 0
    // means that the menu was closed without a choice.
    const int command = static_cast<int>(
        TrackPopupMenu(popup, TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTALIGN | TPM_RIGHTBUTTON,
                       screenPos.x, screenPos.y, 0, topLevel(), nullptr));
    // A pop-up menu that belongs to no window is not freed by the platform; this also frees its
    // submenus.
    DestroyMenu(popup);
    return command;
}

}  // namespace dialogkit::win32
