// The menu bar's items, addressed by command number.
#include <QAction>
#include <QMenu>

#include "dialogkit_qt/qt_surface.h"
#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {

// Registering a command again replaces the earlier action. The pointer is not owned here, so the
// action must live as long as it can be looked up.
void QtSurface::addMenuAction(int command, QAction* action) {
    menuActions_[command] = action;
}

// Uses find() because operator[] would add an empty entry for each unknown command. The null
// result is what lets the calls below treat an unknown command as absent, disabled, unchecked or a
// change to ignore.
QAction* QtSurface::menuAction(int command) const {
    const auto found = menuActions_.find(command);
    return found == menuActions_.end() ? nullptr : found->second;
}

bool QtSurface::hasMenuItem(int command) const {
    return menuAction(command) != nullptr;
}

std::u16string QtSurface::menuItemText(int command) const {
    const QAction* action = menuAction(command);
    return action ? toU16(action->text()) : std::u16string();
}

bool QtSurface::isMenuItemEnabled(int command) const {
    const QAction* action = menuAction(command);
    return action && action->isEnabled();
}

void QtSurface::setMenuItemEnabled(int command, bool enabled) {
    if (QAction* action = menuAction(command)) action->setEnabled(enabled);
}

bool QtSurface::isMenuItemChecked(int command) const {
    const QAction* action = menuAction(command);
    return action && action->isChecked();
}

void QtSurface::setMenuItemChecked(int command, bool checked) {
    if (QAction* action = menuAction(command)) action->setChecked(checked);
}

// Menus are matched by position and their items by command number, so the specification must list
// its menus in the bar's order. If the two lengths differ, the surplus menus keep their captions.
void QtSurface::setMenuTexts(const MenuBarSpec& bar) {
    if (menuBar_ == nullptr) return;
    const QList<QAction*> menus = menuBar_->actions();
    for (std::size_t m = 0; m < bar.menus.size() && m < static_cast<std::size_t>(menus.size());
         ++m) {
        menus[static_cast<qsizetype>(m)]->setText(toQString(bar.menus[m].caption));
        for (const MenuItemSpec& item : bar.menus[m].items) {
            if (QAction* action = menuAction(item.command)) {
                if (item.kind != MenuItemKind::Separator) action->setText(toQString(item.caption));
            }
        }
    }
}

}  // namespace dialogkit::qt
