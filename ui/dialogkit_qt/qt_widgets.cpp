#include "dialogkit_qt/qt_widgets.h"

#include <QApplication>
#include <QChildEvent>
#include <QCloseEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QToolTip>
#include <algorithm>
#include <climits>

#include "dialogkit_qt/qt_tab_style.h"

namespace dialogkit::qt {
namespace {

bool isEnterKey(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

}  // namespace

void HostDialog::keyPressEvent(QKeyEvent* event) {
    if (isEnterKey(event)) {
        event->accept();
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            if (button->isEnabled()) button->click();
        } else if (onEnter) {
            onEnter();
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        if (onEscape) onEscape();
        return;
    }
    // Skip QDialog's own Enter/Esc handling; everything else goes the usual way.
    QWidget::keyPressEvent(event);
}

void HostDialog::closeEvent(QCloseEvent* event) {
    // The close box is a cancel command; the handler decides whether the dialog ends.
    event->ignore();
    if (onEscape) onEscape();
}

TabControlWidget::TabControlWidget(QWidget* parent)
    : QWidget(parent), bar_(new QTabBar(this)), tabStyle_(new KitTabStyle(this)) {
    bar_->setStyle(tabStyle_);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(true);
    // The focus given to the tab control is the tabs'; a click on a tab takes it too, as on
    // the platform. The keys that change tabs are the window's (qt_window_keys.cpp).
    setFocusProxy(bar_);
    bar_->setFocusPolicy(Qt::StrongFocus);
}

void TabControlWidget::stepTab(int step) {
    const int count = bar_->count();
    if (count <= 1) return;
    // The tabs take the focus before the page in front changes, so that no control of a
    // page about to hide keeps it, and Qt moves it nowhere else.
    bar_->setFocus(Qt::TabFocusReason);
    bar_->setCurrentIndex((bar_->currentIndex() + step + count) % count);
}

void TabControlWidget::resizeEvent(QResizeEvent*) {
    fitBar();
}

void TabControlWidget::childEvent(QChildEvent* event) {
    QWidget::childEvent(event);
    if (event->added() && event->child() != bar_ && event->child()->isWidgetType()) {
        event->child()->installEventFilter(this);
    }
}

bool TabControlWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Move && watched->parent() == this) fitBar();
    return QWidget::eventFilter(watched, event);
}

void TabControlWidget::fitBar() {
    int room = INT_MAX;
    for (const QObject* child : children()) {
        if (child == bar_ || !child->isWidgetType()) continue;
        room = std::min(room, static_cast<const QWidget*>(child)->y());
    }
    tabStyle_->setMostTabHeight(room);
    // The bar measures its tabs again as after a change of its style.
    QEvent restyled(QEvent::StyleChange);
    QApplication::sendEvent(bar_, &restyled);
    bar_->setGeometry(2, 0, width() - 4, std::min(bar_->sizeHint().height(), room));
}

void TabControlWidget::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    const int top = bar_->height() - 1;
    frame.rect = rect().adjusted(0, top, 0, 0);
    frame.tabBarSize = bar_->size();
    frame.shape = QTabBar::RoundedNorth;
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
}

void KitSlider::schedulePainted() {
    if (paintedPending_) return;
    paintedPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            paintedPending_ = false;
            if (onPainted) onPainted();
        },
        Qt::QueuedConnection);
}

void KitSlider::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    // Handlers may change other controls or show a message box; never inside a paint.
    schedulePainted();
}

void KitTree::mousePressEvent(QMouseEvent* event) {
    // A right click shows the context menu for the selected item; it selects nothing.
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QTreeWidget::mousePressEvent(event);
}

void KitTree::focusInEvent(QFocusEvent* event) {
    // Qt's view makes the first item current when it takes the focus without one, which
    // reports a selection the user never made; it asks moveCursor for that item.
    takingFocus_ = true;
    QTreeWidget::focusInEvent(event);
    takingFocus_ = false;
}

QModelIndex KitTree::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) {
    if (takingFocus_) return {};
    return QTreeWidget::moveCursor(cursorAction, modifiers);
}

void KitTree::setScrollsSideways() {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
}

bool KitTree::viewportEvent(QEvent* event) {
    if (!itemTips_ || event->type() != QEvent::ToolTip) return QTreeWidget::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QRect itemRect = visualRect(index);
    const QRect textRect(itemRect.topLeft(),
                         QSize(sizeHintForIndex(index).width(), itemRect.height()));
    if (index.isValid() && !viewport()->rect().contains(textRect)) {
        QToolTip::showText(help->globalPos(), index.data().toString(), viewport(), itemRect);
    } else {
        QToolTip::hideText();
    }
    return true;
}

KitMultiLineEdit::KitMultiLineEdit(QWidget* parent, bool wantReturn)
    : QPlainTextEdit(parent), wantReturn_(wantReturn) {
    // Tab and Shift+Tab move on through the dialog, as from any other control.
    setTabChangesFocus(true);
}

void KitMultiLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!wantReturn_ && isEnterKey(event)) {
        event->ignore();
        return;
    }
    // Ctrl+Tab is the way to type a tab character, as in the platform's dialogs.
    if (event->key() == Qt::Key_Tab && event->modifiers() == Qt::ControlModifier) {
        event->accept();
        if (!isReadOnly()) insertPlainText(QStringLiteral("\t"));
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void KitLink::keyPressEvent(QKeyEvent* event) {
    // Enter would otherwise reach the dialog and end it; Space would do nothing.
    if (isEnterKey(event) || event->key() == Qt::Key_Space) {
        event->accept();
        if (onActivated) onActivated();
        return;
    }
    QLabel::keyPressEvent(event);
}

bool FocusWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && onFocus_) onFocus_(watched);
    return false;
}

}  // namespace dialogkit::qt
