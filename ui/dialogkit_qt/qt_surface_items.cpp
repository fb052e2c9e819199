// List boxes, drop-down lists and tab controls: items by index. A call on any other
// control reaches the `default:` of its switch and stops the program.
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include "dialogkit_qt/qt_surface.h"
#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {
namespace {

// Only for a control whose kind is already known to be TabControl, since the cast is unchecked.
// The tabs live in the QTabBar inside the widget, so item calls go to that bar.
QTabBar* tabBar(const QtControl& c) {
    return static_cast<TabControlWidget*>(c.widget)->bar();
}

}  // namespace

// Empties a control without its signals reaching listeners. Trees are accepted here too, which is
// why a wrong kind is reported against kClearable and not against kItemList as in the other item
// calls.
void QtSurface::clearItems(int id) {
    QtControl& c = controls_.at(id);
    const QSignalBlocker quiet(c.widget);
    switch (c.kind) {
        case ControlKind::ListBox:
            static_cast<QListWidget*>(c.widget)->clear();
            return;
        case ControlKind::DropDownList:
            static_cast<QComboBox*>(c.widget)->clear();
            return;
        case ControlKind::TabControl: {
            QTabBar* bar = tabBar(c);
            // Blocking signals works per object, so the blocker on the outer widget does not cover
            // the bar inside it. Without this one, removing the current tab would emit
            // currentChanged again and again while the bar empties.
            const QSignalBlocker quietBar(bar);
            while (bar->count() > 0) bar->removeTab(0);
            return;
        }
        case ControlKind::TreeView:
            static_cast<QTreeWidget*>(c.widget)->clear();
            return;
        default:
            stopOnWrongKind(id, kClearable);
    }
}

// Inserts before `index`, or appends when `index` is negative. Qt makes the first entry of an
// empty drop-down list or tab bar current by itself; the blockers keep that from being reported as
// a choice by the user.
void QtSurface::insertItem(int id, int index, std::u16string_view text) {
    QtControl& c = controls_.at(id);
    const QString shown = toQString(text);
    switch (c.kind) {
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(c.widget);
            const QSignalBlocker quiet(list);
            // The row is settled before the insertion because the tip needs it afterwards:
            // appending to 3 items gives row 3, while count() would by then say 4.
            const int row = index < 0 ? list->count() : index;
            list->insertItem(row, shown);
            if (c.flags & kItemTips) list->item(row)->setToolTip(shown);
            return;
        }
        case ControlKind::DropDownList: {
            auto* combo = static_cast<QComboBox*>(c.widget);
            const QSignalBlocker quiet(combo);
            combo->insertItem(index < 0 ? combo->count() : index, shown);
            // A drop-down list starts with nothing selected.
            if (combo->count() == 1) combo->setCurrentIndex(-1);
            return;
        }
        case ControlKind::TabControl: {
            QTabBar* bar = tabBar(c);
            const QSignalBlocker quiet(bar);
            bar->insertTab(index < 0 ? bar->count() : index, shown);
            return;
        }
        default:
            stopOnWrongKind(id, kItemList);
    }
}

int QtSurface::itemCount(int id) const {
    const QtControl& c = controls_.at(id);
    switch (c.kind) {
        case ControlKind::ListBox:
            return static_cast<QListWidget*>(c.widget)->count();
        case ControlKind::DropDownList:
            return static_cast<QComboBox*>(c.widget)->count();
        case ControlKind::TabControl:
            return tabBar(c)->count();
        default:
            stopOnWrongKind(id, kItemList);
    }
}

std::u16string QtSurface::itemText(int id, int index) const {
    const QtControl& c = controls_.at(id);
    switch (c.kind) {
        case ControlKind::ListBox: {
            // QListWidget returns null for a row it does not have, which becomes an empty text
            // here; the other two widgets return an empty text for such an index themselves.
            const auto* item = static_cast<QListWidget*>(c.widget)->item(index);
            return item ? toU16(item->text()) : std::u16string();
        }
        case ControlKind::DropDownList:
            return toU16(static_cast<QComboBox*>(c.widget)->itemText(index));
        case ControlKind::TabControl:
            return toU16(tabBar(c)->tabText(index));
        default:
            stopOnWrongKind(id, kItemList);
    }
}

// The answer is -1 when nothing is current, in all three kinds.
int QtSurface::currentIndex(int id) const {
    const QtControl& c = controls_.at(id);
    switch (c.kind) {
        case ControlKind::ListBox:
            // The current row, which the selection follows a moment later during a click.
            return static_cast<QListWidget*>(c.widget)->currentRow();
        case ControlKind::DropDownList:
            return static_cast<QComboBox*>(c.widget)->currentIndex();
        case ControlKind::TabControl:
            return tabBar(c)->currentIndex();
        default:
            stopOnWrongKind(id, kItemList);
    }
}

// Selects from program code with signals blocked, so no change handler runs. An index outside the
// items clears the selection of a list box or drop-down list but leaves a tab bar as it was.
void QtSurface::setCurrentIndex(int id, int index) {
    QtControl& c = controls_.at(id);
    switch (c.kind) {
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(c.widget);
            const QSignalBlocker quiet(list);
            if (index < 0 || index >= list->count()) {
                // Qt keeps the current row and the selection apart, so both are cleared; otherwise
                // a row could stay highlighted while currentIndex() returns -1.
                list->setCurrentRow(-1);
                list->clearSelection();
            } else {
                list->setCurrentRow(index);
            }
            return;
        }
        case ControlKind::DropDownList: {
            auto* combo = static_cast<QComboBox*>(c.widget);
            const QSignalBlocker quiet(combo);
            // With 3 items, index 2 is selected and index 3 becomes -1, which means no selection;
            // a negative index goes through and has the same effect.
            combo->setCurrentIndex(index < combo->count() ? index : -1);
            return;
        }
        case ControlKind::TabControl: {
            QTabBar* bar = tabBar(c);
            const QSignalBlocker quiet(bar);
            // QTabBar ignores an index it has no tab for. TabControlWidget::stepTab makes the same
            // call without a blocker, so a step by key does emit currentChanged.
            bar->setCurrentIndex(index);
            return;
        }
        default:
            stopOnWrongKind(id, kItemList);
    }
}

}  // namespace dialogkit::qt
