#pragma once
// Driving the tools' trees through their real widgets, offscreen.
#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include "dialogkit_qt/test_access.h"
#include "qt_input.h"

namespace marvex::testing {

inline QTreeWidget* treeWidget(dialogkit::Surface& surface, int id) {
    return qobject_cast<QTreeWidget*>(dialogkit::qt::widget(surface, id));
}

}  // namespace marvex::testing
