// Check boxes and options: the check state.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QSignalBlocker>

#include "dialogkit_qt/qt_surface.h"

namespace dialogkit::qt {

int QtSurface::checkState(int id) const {
    const auto* button = static_cast<QAbstractButton*>(controls_.in(id, kCheckable).widget);
    return button->isChecked() ? 1 : 0;
}

void QtSurface::setCheckState(int id, int state) {
    auto* button = static_cast<QAbstractButton*>(controls_.in(id, kCheckable).widget);
    const QSignalBlocker quiet(button);
    QButtonGroup* group = button->group();
    // An exclusive group refuses to clear its checked option; the platform allows it.
    if (group && state == 0 && button->isChecked()) {
        group->setExclusive(false);
        button->setChecked(false);
        group->setExclusive(true);
        return;
    }
    button->setChecked(state != 0);
}

}  // namespace dialogkit::qt
