// Tree views: items as opaque handles, their data, selection, expansion and check boxes.
#include <QSignalBlocker>
#include <functional>

#include "dialogkit_qt/qt_surface.h"
#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {
namespace {

// Set on a tree once it has a check box per item, so later items get one too.
constexpr char kCheckBoxesProperty[] = "dialogkitTreeCheckBoxes";

// A handle is the item's address, with no check that the item still exists or belongs to the given
// tree. Callers must pass a live item, and must deal with kTreeRoot beforehand since it stands for
// no item.
QTreeWidgetItem* itemOf(TreeItem handle) {
    return reinterpret_cast<QTreeWidgetItem*>(handle);
}
// A null item becomes 0, the handle that means no item.
TreeItem handleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<TreeItem>(item);
}

}  // namespace

// Stops the program if the control is not a tree, which makes the cast valid.
QTreeWidget* QtSurface::tree(int id) const {
    return static_cast<QTreeWidget*>(controls_.in(id, kTree).widget);
}

// The new item goes last among its siblings and is owned by the tree or by its parent item.
TreeItem QtSurface::insertTreeItem(int id, TreeItem parent, std::u16string_view text,
                                   std::intptr_t data) {
    QTreeWidget* view = tree(id);
    const QSignalBlocker quiet(view);
    auto* item =
        parent == kTreeRoot ? new QTreeWidgetItem(view) : new QTreeWidgetItem(itemOf(parent));
    item->setText(0, toQString(text));
    // Stored as a 64-bit integer under the role that treeItemData reads; both places must use the
    // same role and column.
    item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    if (view->property(kCheckBoxesProperty).toBool()) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The flag only makes a box clickable. Qt draws one once a check state is stored, so both
        // calls are needed.
        item->setCheckState(0, Qt::Unchecked);
    }
    return handleOf(item);
}

// For kTreeRoot this gives the first top-level item, or 0 if the tree is empty.
TreeItem QtSurface::treeChild(int id, TreeItem item) const {
    QTreeWidget* view = tree(id);
    if (item == kTreeRoot) return handleOf(view->topLevelItem(0));
    QTreeWidgetItem* node = itemOf(item);
    return node->childCount() > 0 ? handleOf(node->child(0)) : 0;
}

// Asking for the position after the last one yields null and so 0, which ends a walk: for the
// third of three children, child(3) is null. Top-level items have no parent item, so the view
// supplies their order.
TreeItem QtSurface::treeNextSibling(int id, TreeItem item) const {
    QTreeWidget* view = tree(id);
    QTreeWidgetItem* node = itemOf(item);
    if (QTreeWidgetItem* parent = node->parent()) {
        return handleOf(parent->child(parent->indexOfChild(node) + 1));
    }
    return handleOf(view->topLevelItem(view->indexOfTopLevelItem(node) + 1));
}

std::u16string QtSurface::treeItemText(int id, TreeItem item) const {
    // Called only for its check of the control's kind; the item is reached through the handle.
    tree(id);
    return toU16(itemOf(item)->text(0));
}

std::intptr_t QtSurface::treeItemData(int id, TreeItem item) const {
    tree(id);
    return static_cast<std::intptr_t>(itemOf(item)->data(0, Qt::UserRole).toLongLong());
}

// Reports the current item, or 0 if there is none.
TreeItem QtSurface::selectedTreeItem(int id) const {
    return handleOf(tree(id)->currentItem());
}

void QtSurface::selectTreeItem(int id, TreeItem item) {
    QTreeWidget* view = tree(id);
    const QSignalBlocker quiet(view);
    view->setCurrentItem(itemOf(item));
}

// Signals are not blocked, so listeners still hear of the item opening or closing.
void QtSurface::expandTreeItem(int id, TreeItem item, bool expand) {
    tree(id);
    itemOf(item)->setExpanded(expand);
}

bool QtSurface::isTreeItemExpanded(int id, TreeItem item) const {
    tree(id);
    return itemOf(item)->isExpanded();
}

// Only a full check counts as 1; a partial one reads as 0.
int QtSurface::treeItemCheck(int id, TreeItem item) const {
    tree(id);
    return itemOf(item)->checkState(0) == Qt::Checked ? 1 : 0;
}

void QtSurface::setTreeItemCheck(int id, TreeItem item, int state) {
    QTreeWidget* view = tree(id);
    const QSignalBlocker quiet(view);
    itemOf(item)->setCheckState(0, state ? Qt::Checked : Qt::Unchecked);
}

void QtSurface::applyTreeCheckBoxes(QTreeWidget* view) const {
    const QSignalBlocker quiet(view);
    // The lambda calls itself through this variable, so it needs a named std::function and a
    // capture by reference.
    std::function<void(QTreeWidgetItem*)> mark = [&mark](QTreeWidgetItem* item) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item that already has a state keeps it, so adding the style again does not clear
        // existing checks.
        if (!item->data(0, Qt::CheckStateRole).isValid()) item->setCheckState(0, Qt::Unchecked);
        for (int i = 0; i < item->childCount(); ++i) mark(item->child(i));
    };
    for (int i = 0; i < view->topLevelItemCount(); ++i) mark(view->topLevelItem(i));
}

// Styles are only added: a flag that is absent leaves the tree as it was.
void QtSurface::addTreeStyle(int id, Flags flags) {
    QTreeWidget* view = tree(id);
    if (flags & kTreeCheckBoxes) {
        // Remembered on the tree for items inserted later; the next call handles those already
        // present.
        view->setProperty(kCheckBoxesProperty, true);
        applyTreeCheckBoxes(view);
    }
    if (flags & kTreeLinesAtRoot) view->setRootIsDecorated(true);
    // Every tree this backend builds is a KitTree (qt_builder.cpp).
    auto* kitTree = static_cast<KitTree*>(view);
    if (flags & kTreeItemTips) kitTree->setItemTips(true);
    if (flags & kHScroll) kitTree->setScrollsSideways();
}

}  // namespace dialogkit::qt
