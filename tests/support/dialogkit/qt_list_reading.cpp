// Qt's list box as the user sees it: the view's own scroll bar, and the tip the view shows
// for a help request at a point of its items.
#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QScrollBar>
#include <QToolTip>

#include "dialog_input.h"
#include "dialogkit_qt/test_access.h"
#include "list_reading.h"

namespace dialogkit::testing {
namespace {

// A point this far inside the view's bottom edge lies below every row of a short list.
constexpr int kInsideTheEdge = 2;

QListWidget* listOf(Surface& surface, int id) {
    return static_cast<QListWidget*>(qt::widget(surface, id));
}

}  // namespace

bool scrollsSideways(Surface& surface, int id) {
    // The view lays out its items, and sizes its scroll bar, when the queue gets round to it.
    user::settle();
    return listOf(surface, id)->horizontalScrollBar()->maximum() > 0;
}

std::u16string tipOverRow(Surface& surface, int id, int row) {
    QListWidget* list = listOf(surface, id);
    QWidget* view = list->viewport();
    const QPoint at = row == kBelowTheRows ? QPoint(kInsideTheEdge, view->height() - kInsideTheEdge)
                                           : list->visualItemRect(list->item(row)).center();
    // Offscreen, a resting pointer starts no tip timer: send the request that timer sends.
    QHelpEvent request(QEvent::ToolTip, at, view->mapToGlobal(at));
    QApplication::sendEvent(view, &request);
    user::settle();
    return QToolTip::isVisible() ? QToolTip::text().toStdU16String() : std::u16string();
}

}  // namespace dialogkit::testing
