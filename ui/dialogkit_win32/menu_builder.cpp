/*
 * Turns menu tables into Win32 menus: the bar gets one popup per menu, and each popup takes its
 * items in table order.
 */
#include "dialogkit_win32/menu_builder.h"

#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {

void showAsRadio(HMENU menu, int command) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    // Only the type is in the mask, so the item keeps its checked and grayed state.
    info.fMask = MIIM_FTYPE;
    info.fType = MFT_STRING | MFT_RADIOCHECK;
    SetMenuItemInfoW(menu, static_cast<UINT>(command), FALSE, &info);
}

HMENU buildPopupMenu(const MenuSpec& menu) {
    const HMENU popup = CreatePopupMenu();
    for (const MenuItemSpec& item : menu.items) {
        if (item.kind == MenuItemKind::Separator) {
            AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        AppendMenuW(popup,
                    MF_STRING | (item.grayed ? MF_GRAYED : MF_ENABLED) |
                        (item.checked ? MF_CHECKED : MF_UNCHECKED),
                    static_cast<UINT_PTR>(item.command), toWide(item.caption).c_str());
        // Comes after the append, since the item is looked up by its command.
        if (item.kind == MenuItemKind::Radio) showAsRadio(popup, item.command);
    }
    return popup;
}

HMENU buildMenuBar(const MenuBarSpec& bar) {
    const HMENU menuBar = CreateMenu();
    for (const MenuSpec& menu : bar.menus) {
        // Once attached, the popup belongs to the bar and is destroyed with it.
        AppendMenuW(menuBar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(buildPopupMenu(menu)),
                    toWide(menu.caption).c_str());
    }
    return menuBar;
}

}  // namespace dialogkit::win32
