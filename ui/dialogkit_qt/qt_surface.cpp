#include "dialogkit_qt/qt_surface.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "dialogkit_qt/qt_link_text.h"
#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {
namespace {

constexpr char kCheckBoxesProperty[] = "dialogkitTreeCheckBoxes";

QTreeWidgetItem* itemOf(TreeItem handle) {
    return reinterpret_cast<QTreeWidgetItem*>(handle);
}
TreeItem handleOf(QTreeWidgetItem* item) {
    return reinterpret_cast<TreeItem>(item);
}

// Qt marks every widget hidden until its window first shows; the platform's shown flag is
// the control's own, so only an explicit hide counts.
bool explicitlyHidden(const QWidget* widget) {
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
           widget->testAttribute(Qt::WA_WState_Hidden);
}

PixelRect toPixelRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

// Same rounding as the platform's MulDiv.
int scale(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

}  // namespace

QtSurface::QtSurface(const IconTable& icons, HostDialog* host, QWidget* client, int baseUnitX,
                     int baseUnitY)
    : icons_(icons), host_(host), client_(client), baseUnitX_(baseUnitX), baseUnitY_(baseUnitY) {
    host_->onEnter = [this] {
        // A disabled default button swallows Enter, as on the platform.
        if (hasControl(kIdOk) && !isEnabled(kIdOk)) return;
        notify(kIdOk, Event::Clicked);
    };
    host_->onEscape = [this] { notify(kIdCancel, Event::Clicked); };
}

QtSurface::~QtSurface() {
    // A page's widget dies with its parent dialog's; only delete what is still there.
    if (host_) {
        host_->onEnter = nullptr;
        host_->onEscape = nullptr;
        delete host_.data();
    }
}

void QtSurface::addControl(int id, QtControl control) {
    controls_[id] = std::move(control);
}
void QtSurface::addMenuAction(int command, QAction* action) {
    menuActions_[command] = action;
}

QWidget* QtSurface::controlWidget(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second.widget;
}

QAction* QtSurface::menuAction(int command) const {
    const auto found = menuActions_.find(command);
    return found == menuActions_.end() ? nullptr : found->second;
}

int QtSurface::controlOf(const QObject* object) const {
    for (const QObject* o = object; o != nullptr; o = o->parent()) {
        for (const auto& [id, c] : controls_) {
            if (c.widget == o) return id;
        }
        if (o == client_) break;
    }
    return kNoId;
}

const QtControl& QtSurface::control(int id) const {
    const auto found = controls_.find(id);
    if (found == controls_.end()) {
        throw std::logic_error("dialog has no control " + std::to_string(id));
    }
    return found->second;
}

QtControl& QtSurface::control(int id) {
    return const_cast<QtControl&>(std::as_const(*this).control(id));
}

bool QtSurface::hasControl(int id) const {
    return controls_.count(id) != 0;
}

std::u16string QtSurface::text(int id) const {
    const QtControl& c = control(id);
    switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::LabelNoWrap:
        case ControlKind::Link:
        case ControlKind::Icon:
            return c.rawText;
        case ControlKind::Edit:
            return toU16(static_cast<QLineEdit*>(c.widget)->text());
        case ControlKind::MultiLineEdit:
            return fromDisplayLines(static_cast<QPlainTextEdit*>(c.widget)->toPlainText());
        case ControlKind::GroupBox:
            return toU16(static_cast<QGroupBox*>(c.widget)->title());
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return toU16(static_cast<QAbstractButton*>(c.widget)->text());
        case ControlKind::DropDownList:
            return toU16(static_cast<QComboBox*>(c.widget)->currentText());
        case ControlKind::ListBox: {
            const auto* item = static_cast<QListWidget*>(c.widget)->currentItem();
            return item ? toU16(item->text()) : std::u16string();
        }
        case ControlKind::Slider:
        case ControlKind::ProgressBar:
        case ControlKind::TabControl:
        case ControlKind::TreeView:
            return {};
    }
    return {};
}

void QtSurface::setText(int id, std::u16string_view text) {
    QtControl& c = control(id);
    switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::LabelNoWrap:
            c.rawText = std::u16string(text);
            static_cast<QLabel*>(c.widget)->setText(toDisplayLines(text));
            return;
        case ControlKind::Link:
            c.rawText = std::u16string(text);
            static_cast<QLabel*>(c.widget)->setText(linkMarkupToHtml(text));
            return;
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(c.widget);
            const QString wanted = toQString(text);
            // Setting the same text again changes nothing and notifies nothing.
            if (edit->text() != wanted) edit->setText(wanted);
            return;
        }
        case ControlKind::MultiLineEdit: {
            auto* edit = static_cast<QPlainTextEdit*>(c.widget);
            const QString wanted = toDisplayLines(text);
            if (edit->toPlainText() != wanted) edit->setPlainText(wanted);
            return;
        }
        case ControlKind::GroupBox:
            static_cast<QGroupBox*>(c.widget)->setTitle(toQString(text));
            return;
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            static_cast<QAbstractButton*>(c.widget)->setText(toQString(text));
            return;
        case ControlKind::Icon:
        case ControlKind::DropDownList:
        case ControlKind::ListBox:
        case ControlKind::Slider:
        case ControlKind::ProgressBar:
        case ControlKind::TabControl:
        case ControlKind::TreeView:
            c.rawText = std::u16string(text);
            return;
    }
}

bool QtSurface::isEnabled(int id) const {
    return control(id).widget->isEnabled();
}
void QtSurface::setEnabled(int id, bool enabled) {
    control(id).widget->setEnabled(enabled);
}
bool QtSurface::isShown(int id) const {
    return !explicitlyHidden(control(id).widget);
}
void QtSurface::setShown(int id, bool shown) {
    control(id).widget->setVisible(shown);
}
void QtSurface::setFocus(int id) {
    control(id).widget->setFocus(Qt::OtherFocusReason);
}

int QtSurface::focusedControl() const {
    const QWidget* focus = host_->focusWidget();
    return focus ? controlOf(focus) : kNoId;
}

PixelRect QtSurface::controlRect(int id) const {
    return toPixelRect(control(id).widget->geometry());
}

int QtSurface::checkState(int id) const {
    return static_cast<QAbstractButton*>(control(id).widget)->isChecked() ? 1 : 0;
}

void QtSurface::setCheckState(int id, int state) {
    auto* button = static_cast<QAbstractButton*>(control(id).widget);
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

void QtSurface::clearItems(int id) {
    QtControl& c = control(id);
    const QSignalBlocker quiet(c.widget);
    switch (c.kind) {
        case ControlKind::ListBox:
            static_cast<QListWidget*>(c.widget)->clear();
            return;
        case ControlKind::DropDownList:
            static_cast<QComboBox*>(c.widget)->clear();
            return;
        case ControlKind::TabControl: {
            QTabBar* bar = static_cast<TabControlWidget*>(c.widget)->bar();
            const QSignalBlocker quietBar(bar);
            while (bar->count() > 0) bar->removeTab(0);
            return;
        }
        case ControlKind::TreeView:
            static_cast<QTreeWidget*>(c.widget)->clear();
            return;
        default:
            throw std::logic_error("control " + std::to_string(id) + " holds no items");
    }
}

void QtSurface::insertItem(int id, int index, std::u16string_view text) {
    QtControl& c = control(id);
    const QString shown = toQString(text);
    switch (c.kind) {
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(c.widget);
            const QSignalBlocker quiet(list);
            list->insertItem(index < 0 ? list->count() : index, shown);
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
            QTabBar* bar = static_cast<TabControlWidget*>(c.widget)->bar();
            const QSignalBlocker quiet(bar);
            bar->insertTab(index < 0 ? bar->count() : index, shown);
            return;
        }
        default:
            throw std::logic_error("control " + std::to_string(id) + " holds no items");
    }
}

int QtSurface::itemCount(int id) const {
    const QtControl& c = control(id);
    switch (c.kind) {
        case ControlKind::ListBox:
            return static_cast<QListWidget*>(c.widget)->count();
        case ControlKind::DropDownList:
            return static_cast<QComboBox*>(c.widget)->count();
        case ControlKind::TabControl:
            return static_cast<TabControlWidget*>(c.widget)->bar()->count();
        default:
            throw std::logic_error("control " + std::to_string(id) + " holds no items");
    }
}

std::u16string QtSurface::itemText(int id, int index) const {
    const QtControl& c = control(id);
    switch (c.kind) {
        case ControlKind::ListBox: {
            const auto* item = static_cast<QListWidget*>(c.widget)->item(index);
            return item ? toU16(item->text()) : std::u16string();
        }
        case ControlKind::DropDownList:
            return toU16(static_cast<QComboBox*>(c.widget)->itemText(index));
        case ControlKind::TabControl:
            return toU16(static_cast<TabControlWidget*>(c.widget)->bar()->tabText(index));
        default:
            throw std::logic_error("control " + std::to_string(id) + " holds no items");
    }
}

int QtSurface::currentIndex(int id) const {
    const QtControl& c = control(id);
    switch (c.kind) {
        case ControlKind::ListBox:
            // The current row, which the selection follows a moment later during a click.
            return static_cast<QListWidget*>(c.widget)->currentRow();
        case ControlKind::DropDownList:
            return static_cast<QComboBox*>(c.widget)->currentIndex();
        case ControlKind::TabControl:
            return static_cast<TabControlWidget*>(c.widget)->bar()->currentIndex();
        default:
            throw std::logic_error("control " + std::to_string(id) + " holds no items");
    }
}

void QtSurface::setCurrentIndex(int id, int index) {
    QtControl& c = control(id);
    switch (c.kind) {
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(c.widget);
            const QSignalBlocker quiet(list);
            if (index < 0 || index >= list->count()) {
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
            combo->setCurrentIndex(index < combo->count() ? index : -1);
            return;
        }
        case ControlKind::TabControl: {
            QTabBar* bar = static_cast<TabControlWidget*>(c.widget)->bar();
            const QSignalBlocker quiet(bar);
            bar->setCurrentIndex(index);
            return;
        }
        default:
            throw std::logic_error("control " + std::to_string(id) + " holds no items");
    }
}

void QtSurface::setRange(int id, int minimum, int maximum) {
    QtControl& c = control(id);
    if (c.kind == ControlKind::ProgressBar) {
        static_cast<QProgressBar*>(c.widget)->setRange(minimum, maximum);
        return;
    }
    auto* slider = static_cast<KitSlider*>(c.widget);
    const int before = slider->value();
    {
        const QSignalBlocker quiet(slider);
        slider->setRange(minimum, maximum);
    }
    if (slider->value() != before) slider->schedulePainted();
}

std::pair<int, int> QtSurface::range(int id) const {
    const QtControl& c = control(id);
    if (c.kind == ControlKind::ProgressBar) {
        const auto* bar = static_cast<QProgressBar*>(c.widget);
        return {bar->minimum(), bar->maximum()};
    }
    const auto* slider = static_cast<QSlider*>(c.widget);
    return {slider->minimum(), slider->maximum()};
}

int QtSurface::position(int id) const {
    const QtControl& c = control(id);
    if (c.kind == ControlKind::ProgressBar) return static_cast<QProgressBar*>(c.widget)->value();
    return static_cast<QSlider*>(c.widget)->value();
}

void QtSurface::setPosition(int id, int position) {
    QtControl& c = control(id);
    if (c.kind == ControlKind::ProgressBar) {
        static_cast<QProgressBar*>(c.widget)->setValue(position);
        return;
    }
    auto* slider = static_cast<KitSlider*>(c.widget);
    const int before = slider->value();
    {
        const QSignalBlocker quiet(slider);
        slider->setValue(position);
    }
    // A position past an end pins the thumb there and the slider redraws it, so the page
    // hears of the pinned position even when the thumb was already at that end.
    if (slider->value() != before || slider->value() != position) slider->schedulePainted();
}

QTreeWidget* QtSurface::tree(int id) const {
    const QtControl& c = control(id);
    if (c.kind != ControlKind::TreeView) {
        throw std::logic_error("control " + std::to_string(id) + " is no tree view");
    }
    return static_cast<QTreeWidget*>(c.widget);
}

TreeItem QtSurface::insertTreeItem(int id, TreeItem parent, std::u16string_view text,
                                   std::intptr_t data) {
    QTreeWidget* view = tree(id);
    const QSignalBlocker quiet(view);
    auto* item =
        parent == kTreeRoot ? new QTreeWidgetItem(view) : new QTreeWidgetItem(itemOf(parent));
    item->setText(0, toQString(text));
    item->setData(0, Qt::UserRole, QVariant::fromValue<qlonglong>(data));
    if (view->property(kCheckBoxesProperty).toBool()) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Unchecked);
    }
    return handleOf(item);
}

TreeItem QtSurface::treeChild(int id, TreeItem item) const {
    QTreeWidget* view = tree(id);
    if (item == kTreeRoot) return handleOf(view->topLevelItem(0));
    QTreeWidgetItem* node = itemOf(item);
    return node->childCount() > 0 ? handleOf(node->child(0)) : 0;
}

TreeItem QtSurface::treeNextSibling(int id, TreeItem item) const {
    QTreeWidget* view = tree(id);
    QTreeWidgetItem* node = itemOf(item);
    if (QTreeWidgetItem* parent = node->parent()) {
        return handleOf(parent->child(parent->indexOfChild(node) + 1));
    }
    return handleOf(view->topLevelItem(view->indexOfTopLevelItem(node) + 1));
}

std::u16string QtSurface::treeItemText(int id, TreeItem item) const {
    tree(id);
    return toU16(itemOf(item)->text(0));
}

std::intptr_t QtSurface::treeItemData(int id, TreeItem item) const {
    tree(id);
    return static_cast<std::intptr_t>(itemOf(item)->data(0, Qt::UserRole).toLongLong());
}

TreeItem QtSurface::selectedTreeItem(int id) const {
    return handleOf(tree(id)->currentItem());
}

void QtSurface::selectTreeItem(int id, TreeItem item) {
    QTreeWidget* view = tree(id);
    const QSignalBlocker quiet(view);
    view->setCurrentItem(itemOf(item));
}

void QtSurface::expandTreeItem(int id, TreeItem item, bool expand) {
    tree(id);
    itemOf(item)->setExpanded(expand);
}

bool QtSurface::isTreeItemExpanded(int id, TreeItem item) const {
    tree(id);
    return itemOf(item)->isExpanded();
}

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
    std::function<void(QTreeWidgetItem*)> mark = [&mark](QTreeWidgetItem* item) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        if (!item->data(0, Qt::CheckStateRole).isValid()) item->setCheckState(0, Qt::Unchecked);
        for (int i = 0; i < item->childCount(); ++i) mark(item->child(i));
    };
    for (int i = 0; i < view->topLevelItemCount(); ++i) mark(view->topLevelItem(i));
}

void QtSurface::addTreeStyle(int id, Flags flags) {
    QTreeWidget* view = tree(id);
    if (flags & kTreeCheckBoxes) {
        view->setProperty(kCheckBoxesProperty, true);
        applyTreeCheckBoxes(view);
    }
    if (flags & kTreeLinesAtRoot) view->setRootIsDecorated(true);
    if (flags & kHScroll) view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void QtSurface::setWindowIcon(int iconNumber) {
    const auto found = icons_.find(iconNumber);
    if (found != icons_.end()) host_->setWindowIcon(QIcon(toQString(found->second)));
}

void QtSurface::setControlIcon(int id, int iconNumber) {
    const auto found = icons_.find(iconNumber);
    if (found == icons_.end()) return;
    auto* label = static_cast<QLabel*>(control(id).widget);
    const int side = std::min(label->width(), label->height());
    label->setPixmap(QIcon(toQString(found->second)).pixmap(side, side));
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

std::u16string QtSurface::title() const {
    return toU16(host_->windowTitle());
}
void QtSurface::setTitle(std::u16string_view title) {
    host_->setWindowTitle(toQString(title));
}

void QtSurface::showWindow(bool shown) {
    if (shown) clearEnd();
    host_->setVisible(shown);
}

bool QtSurface::isWindowShown() const {
    return host_->isWindow() ? host_->isVisible() : !explicitlyHidden(host_);
}

PixelRect QtSurface::clientRect(int id) const {
    const QWidget* widget = control(id).widget;
    return {0, 0, widget->width(), widget->height()};
}

void QtSurface::setWindowRect(PixelRect rect) {
    host_->setGeometry(rect.x, rect.y, rect.width, rect.height);
}

PixelRect QtSurface::windowRect() const {
    return toPixelRect(host_->geometry());
}

PixelRect QtSurface::toPixels(DluRect rect) const {
    return {scale(rect.x, baseUnitX_, 4), scale(rect.y, baseUnitY_, 8),
            scale(rect.width, baseUnitX_, 4), scale(rect.height, baseUnitY_, 8)};
}

void QtSurface::endDialog(int result) {
    recordEnd(result);
    host_->done(result);
}

int QtSurface::execModal() {
    clearEnd();
    host_->exec();
    return endResult().value_or(kIdCancel);
}

int QtSurface::execPopupMenu(const MenuSpec& menu, Point screenPos) {
    QMenu popup(host_);
    for (const MenuItemSpec& item : menu.items) {
        if (item.kind == MenuItemKind::Separator) {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(toQString(item.caption));
        action->setData(item.command);
        action->setEnabled(!item.grayed);
    }
    const QAction* chosen = popup.exec(QPoint(screenPos.x, screenPos.y));
    return chosen ? chosen->data().toInt() : 0;
}

}  // namespace dialogkit::qt
