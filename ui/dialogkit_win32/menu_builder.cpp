#include "dialogkit_win32/menu_builder.h"

#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {

HMENU buildPopupMenu(const MenuSpec& menu) {
    const HMENU popup = CreatePopupMenu();
    for (const MenuItemSpec& item : menu.items) {
        if (item.kind == MenuItemKind::Separator) {
            AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        AppendMenuW(popup, MF_STRING | (item.grayed ? MF_GRAYED : MF_ENABLED),
                    static_cast<UINT_PTR>(item.command), toWide(item.caption).c_str());
    }
    return popup;
}

HMENU buildMenuBar(const MenuBarSpec& bar) {
    const HMENU menuBar = CreateMenu();
    for (const MenuSpec& menu : bar.menus) {
        AppendMenuW(menuBar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(buildPopupMenu(menu)),
                    toWide(menu.caption).c_str());
    }
    return menuBar;
}

}  // namespace dialogkit::win32
