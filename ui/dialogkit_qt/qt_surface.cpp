// The calls every control answers, the control lookup, and the dialog window itself.
#include "dialogkit_qt/qt_surface.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <algorithm>
#include <utility>

#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {
namespace {

// Dialog base units per dialog units: a base unit spans 4 horizontal, 8 vertical units.
constexpr int kDluPerBaseUnitX = 4;
constexpr int kDluPerBaseUnitY = 8;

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
    controls_.add(id, std::move(control));
}

QWidget* QtSurface::controlWidget(int id) const {
    const QtControl* c = controls_.find(id);
    return c == nullptr ? nullptr : c->widget;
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

bool QtSurface::hasControl(int id) const {
    return controls_.has(id);
}

bool QtSurface::isEnabled(int id) const {
    return controls_.at(id).widget->isEnabled();
}
void QtSurface::setEnabled(int id, bool enabled) {
    controls_.at(id).widget->setEnabled(enabled);
}
bool QtSurface::isShown(int id) const {
    return !explicitlyHidden(controls_.at(id).widget);
}
void QtSurface::setShown(int id, bool shown) {
    controls_.at(id).widget->setVisible(shown);
}
void QtSurface::setFocus(int id) {
    controls_.at(id).widget->setFocus(Qt::OtherFocusReason);
}

void QtSurface::focusFirstControl() {
    // The focus chain runs in Tab order; a window not yet shown takes the focus when it is.
    for (QWidget* w = client_->nextInFocusChain(); w != client_; w = w->nextInFocusChain()) {
        if (!host_->isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(host_)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) == 0) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

int QtSurface::focusedControl() const {
    // The window's focus widget: a page's own remembers the child it last focused even
    // after the focus has moved on.
    const QWidget* focus = host_->window()->focusWidget();
    if (focus == nullptr || !host_->isAncestorOf(focus)) return kNoId;
    return controlOf(focus);
}

PixelRect QtSurface::controlRect(int id) const {
    return toPixelRect(controls_.at(id).widget->geometry());
}

void QtSurface::setWindowIcon(int iconNumber) {
    const auto found = icons_.find(iconNumber);
    if (found != icons_.end()) host_->setWindowIcon(QIcon(toQString(found->second)));
}

void QtSurface::setControlIcon(int id, int iconNumber) {
    auto* label = static_cast<QLabel*>(controls_.in(id, kIconControl).widget);
    const auto found = icons_.find(iconNumber);
    if (found == icons_.end()) return;
    const int side = std::min(label->width(), label->height());
    label->setPixmap(QIcon(toQString(found->second)).pixmap(side, side));
}

std::u16string QtSurface::title() const {
    return toU16(host_->windowTitle());
}
void QtSurface::setTitle(std::u16string_view title) {
    host_->setWindowTitle(toQString(title));
    // A page inside another dialog shows no title bar; assistive tools name it by its title.
    if (!host_->isWindow()) host_->setAccessibleName(toQString(title));
}

void QtSurface::showWindow(bool shown) {
    if (shown) clearEnd();
    if (!shown && !host_->isWindow()) handFocusToHostControl();
    host_->setVisible(shown);
}

void QtSurface::handFocusToHostControl() {
    // A page about to hide gives the focus to the control it sits on (the tabs), where Qt
    // would hand it to whatever control follows in the window.
    const QWidget* focus = host_->window()->focusWidget();
    QWidget* hostControl = host_->parentWidget();
    if (focus != nullptr && host_->isAncestorOf(focus) && hostControl != nullptr) {
        hostControl->setFocus(Qt::OtherFocusReason);
    }
}

bool QtSurface::isWindowShown() const {
    return host_->isWindow() ? host_->isVisible() : !explicitlyHidden(host_);
}

PixelRect QtSurface::clientRect(int id) const {
    const QWidget* widget = controls_.at(id).widget;
    return {0, 0, widget->width(), widget->height()};
}

void QtSurface::setWindowRect(PixelRect rect) {
    host_->setGeometry(rect.x, rect.y, rect.width, rect.height);
}

// Qt paints through posted update requests and the window system's expose events; both
// are events, the user's input is left in the queue.
void QtSurface::paintPending() {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

PixelRect QtSurface::windowRect() const {
    return toPixelRect(host_->geometry());
}

PixelRect QtSurface::toPixels(DluRect rect) const {
    return {scale(rect.x, baseUnitX_, kDluPerBaseUnitX),
            scale(rect.y, baseUnitY_, kDluPerBaseUnitY),
            scale(rect.width, baseUnitX_, kDluPerBaseUnitX),
            scale(rect.height, baseUnitY_, kDluPerBaseUnitY)};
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
        if (item.kind == MenuItemKind::Radio) {
            action->setCheckable(true);
            action->setChecked(item.checked);
        }
    }
    const QAction* chosen = popup.exec(QPoint(screenPos.x, screenPos.y));
    return chosen ? chosen->data().toInt() : 0;
}

}  // namespace dialogkit::qt
