#pragma once
// Driving the tools' trees through their real widgets, offscreen.
#include <QApplication>
#include <QContextMenuEvent>
#include <QTest>
#include <QTreeWidget>

#include "dialogkit_qt/test_access.h"
#include "qt_input.h"

namespace marvex::testing {

inline QTreeWidget* treeWidget(dialogkit::Surface& surface, int id) {
    return qobject_cast<QTreeWidget*>(dialogkit::qt::widget(surface, id));
}

// A left click on the item's row, as the user selects it.
inline void clickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(item).center());
    dialogkit::testing::settle();
}

// The context menu request of a right click over `item`, without the click selecting it:
// the menu must follow the selected item, not the one under the cursor.
inline void requestMenuOver(QTreeWidget* tree, QTreeWidgetItem* item) {
    const QPoint at = tree->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    dialogkit::testing::settle();
}

}  // namespace marvex::testing
