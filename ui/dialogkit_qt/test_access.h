#pragma once
// For tests only: the real Qt widgets behind a surface, so that QTest can drive them.
// Program code never includes this header.
#include "dialogkit/surface.h"

class QWidget;
class QAction;
class QObject;

namespace dialogkit::qt {

QWidget* widget(Surface& surface, int id);  // nullptr when the dialog has no such control
QWidget* window(Surface& surface);          // the dialog's own widget
QWidget* client(Surface& surface);          // its client area, under the menu bar
QAction* menuAction(Surface& surface, int command);
int controlOf(Surface& surface, const QObject* object);  // kNoId for none

}  // namespace dialogkit::qt
