#include "dialogkit_qt/qt_window_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "dialogkit_qt/qt_widgets.h"

namespace dialogkit::qt {
namespace {

constexpr Qt::KeyboardModifiers kHeldKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// +1 for the next tab, -1 for the one before, 0 for a key that changes no tab. X11 reports
// Ctrl+Shift+Tab as Backtab with or without Shift among the held keys; both go back.
int tabStep(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & kHeldKeys;
    if ((held & Qt::ControlModifier) == 0 || (held & (Qt::AltModifier | Qt::MetaModifier)) != 0)
        return 0;
    switch (key.key()) {
        case Qt::Key_Tab:
            return (held & Qt::ShiftModifier) != 0 ? -1 : 1;
        case Qt::Key_Backtab:
            return -1;
        case Qt::Key_PageDown:
            return held == Qt::ControlModifier ? 1 : 0;
        case Qt::Key_PageUp:
            return held == Qt::ControlModifier ? -1 : 0;
        default:
            return 0;
    }
}

// An accelerator Qt found no enabled owner for reaches the focused control as a key press.
bool isUnclaimedAccelerator(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & kHeldKeys;
    if ((held & Qt::AltModifier) == 0 || (held & Qt::ControlModifier) != 0) return false;
    const QString text = key.text();
    return !text.isEmpty() && text.front().isPrint();
}

}  // namespace

WindowKeys::WindowKeys(QWidget* window) : QObject(window), window_(window) {
    // A key press goes to the focused widget first; only the application sees it before.
    QApplication::instance()->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    if (static_cast<QWidget*>(watched)->window() != window_) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return stepTabs(key) || isUnclaimedAccelerator(key);
}

bool WindowKeys::stepTabs(const QKeyEvent& key) {
    const int step = tabStep(key);
    if (step == 0) return false;
    // The kit's widgets carry no meta-object of their own, so qobject_cast cannot tell them.
    for (QWidget* widget : window_->findChildren<QWidget*>()) {
        auto* tabs = dynamic_cast<TabControlWidget*>(widget);
        if (tabs == nullptr || !tabs->isVisible() || !tabs->isEnabled()) continue;
        tabs->stepTab(step);
        return true;
    }
    return false;
}

}  // namespace dialogkit::qt
