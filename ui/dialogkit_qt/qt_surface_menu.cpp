// The menu bar's items, addressed by command number.
#include <QAction>

#include "dialogkit_qt/qt_surface.h"
#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {

void QtSurface::addMenuAction(int command, QAction* action) {
    menuActions_[command] = action;
}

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

}  // namespace dialogkit::qt
