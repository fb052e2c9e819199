/*
 * Each function casts the surface to QtSurface without a check and forwards to its member of the
 * same purpose, so a surface of another backend must not be passed: the behaviour would be
 * undefined.
 */
#include "dialogkit_qt/test_access.h"

#include "dialogkit_qt/qt_surface.h"

namespace dialogkit::qt {

QWidget* widget(Surface& surface, int id) {
    return static_cast<QtSurface&>(surface).controlWidget(id);
}

QWidget* window(Surface& surface) {
    return static_cast<QtSurface&>(surface).host();
}

QWidget* client(Surface& surface) {
    return static_cast<QtSurface&>(surface).client();
}

QAction* menuAction(Surface& surface, int command) {
    return static_cast<QtSurface&>(surface).menuAction(command);
}

int controlOf(Surface& surface, const QObject* object) {
    return static_cast<QtSurface&>(surface).controlOf(object);
}

}  // namespace dialogkit::qt
