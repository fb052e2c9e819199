// The neutral input calls on the Qt backend: key and mouse events on the real widgets.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include "dialog_input.h"
#include "dialogkit_qt/qt_text.h"
#include "dialogkit_qt/qt_widgets.h"
#include "dialogkit_qt/test_access.h"
#include "qt_input.h"

namespace dialogkit::testing::user {

void settle() {
    testing::settle();
}

void click(Surface& surface, int id) {
    testing::clickButton(qt::widget(surface, id));
    settle();
}

void clickInto(Surface& surface, int id) {
    testing::clickCenter(qt::widget(surface, id));
    settle();
}

void retype(Surface& surface, int id, std::u16string_view text) {
    testing::retypeText(qt::widget(surface, id), qt::toQString(text));
}

void typeText(Surface& surface, int id, std::u16string_view text) {
    testing::typeText(qt::widget(surface, id), qt::toQString(text));
    settle();
}

namespace {

Qt::Key qtKey(Key key, Held held = {}) {
    switch (key) {
        case Key::Tab:
            // Qt names Shift+Tab a key of its own.
            return held.shift ? Qt::Key_Backtab : Qt::Key_Tab;
        case Key::Enter:
            return Qt::Key_Return;
        case Key::Escape:
            return Qt::Key_Escape;
        case Key::Space:
            return Qt::Key_Space;
        case Key::Right:
            return Qt::Key_Right;
        case Key::Down:
            return Qt::Key_Down;
        case Key::End:
            return Qt::Key_End;
        case Key::PageDown:
            return Qt::Key_PageDown;
        case Key::PageUp:
            return Qt::Key_PageUp;
    }
    return Qt::Key_Tab;
}

}  // namespace

void pressKey(Surface& surface, int id, Key key) {
    testing::pressKey(qt::widget(surface, id), qtKey(key));
    settle();
}

void pressEnter(Surface& surface, int id) {
    surface.setFocus(id);
    testing::pressKey(qt::widget(surface, id), Qt::Key_Return);
    settle();
}

void pressEscape(Surface& surface, int id) {
    surface.setFocus(id);
    testing::pressKey(qt::widget(surface, id), Qt::Key_Escape);
    settle();
}

void pressRight(Surface& surface, int id) {
    surface.setFocus(id);
    testing::pressKey(qt::widget(surface, id), Qt::Key_Right);
    settle();
}

void clickLink(Surface& surface, int id) {
    QWidget* link = qt::widget(surface, id);
    constexpr int kIntoTheText = 8;
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier,
                      QPoint(kIntoTheText, link->height() / 2));
    settle();
}

void paintNow(Surface& surface, int id) {
    qt::widget(surface, id)->repaint();
}

void activate(Surface& surface) {
    QWidget* window = qt::window(surface);
    window->activateWindow();
    QApplication::setActiveWindow(window);
    settle();
}

void closeWindow(Surface& surface) {
    qt::window(surface)->close();
    settle();
}

void chooseRow(Surface& surface, int id, int row) {
    testing::chooseRow(qt::widget(surface, id), row);
    settle();
}

void chooseTab(Surface& surface, int id, int index) {
    QTabBar* bar = static_cast<qt::TabControlWidget*>(qt::widget(surface, id))->bar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    settle();
}

namespace {

// The middle of a tree item's row, scrolled into view, in the tree's viewport.
QPoint treeRowMiddle(QTreeWidget* tree, TreeItem item) {
    // The Qt backend's tree handles are the items themselves.
    auto* row = reinterpret_cast<QTreeWidgetItem*>(item);
    tree->scrollToItem(row);
    return tree->visualItemRect(row).center();
}

}  // namespace

void chooseTreeItem(Surface& surface, int id, TreeItem item) {
    auto* tree = static_cast<QTreeWidget*>(qt::widget(surface, id));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, treeRowMiddle(tree, item));
    settle();
}

Point rightClickTreeItem(Surface& surface, int id, TreeItem item) {
    auto* tree = static_cast<QTreeWidget*>(qt::widget(surface, id));
    const QPoint at = treeRowMiddle(tree, item);
    const QPoint onScreen = tree->viewport()->mapToGlobal(at);
    QTest::mousePress(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
    // Offscreen, a right button press is not turned into a menu request: send the request
    // that press makes on a real screen.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, onScreen);
    QApplication::sendEvent(tree->viewport(), &request);
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
    settle();
    return {onScreen.x(), onScreen.y()};
}

void rightClickDialog(Surface& surface) {
    QWidget* client = qt::client(surface);
    // Offscreen, a right button press is not turned into a menu request: send the request
    // that press makes on a real screen, in a corner no control covers.
    const QPoint at(1, 1);
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
    QApplication::sendEvent(client, &request);
    settle();
}

namespace {

// Keys go to the active window, as the user's do, and there to its focus widget.
QWidget* activeFocus(Surface& window) {
    QWidget* host = qt::window(window);
    host->activateWindow();
    QApplication::setActiveWindow(host);
    QWidget* focus = host->focusWidget();
    return focus != nullptr ? focus : host;
}

}  // namespace

void typeOnFocus(Surface& window, std::u16string_view text) {
    testing::typeText(activeFocus(window), qt::toQString(text));
    settle();
}

void pressAccelerator(Surface& window, char16_t letter) {
    const auto key = static_cast<Qt::Key>(Qt::Key_A + (letter - u'a'));
    QWidget* focus = activeFocus(window);
    QTest::keyClick(focus, key, Qt::AltModifier);
    // A button's accelerator presses it at once and releases it, which clicks, a moment later.
    for (const QAbstractButton* button : qt::window(window)->findChildren<QAbstractButton*>()) {
        // A button still down after the wait shows in the case as a click that never came.
        static_cast<void>(QTest::qWaitFor([button] { return !button->isDown(); }));
    }
    settle();
}

void pressOnFocus(Surface& window, Key key, Held held) {
    QWidget* focus = activeFocus(window);
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (held.shift) modifiers |= Qt::ShiftModifier;
    if (held.control) modifiers |= Qt::ControlModifier;
    QTest::keyClick(focus, qtKey(key, held), modifiers);
    settle();
}

PixelRect workArea(Surface& window) {
    const QScreen* screen = qt::window(window)->screen();
    const QRect r = screen->availableGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

void chooseMenuCommand(Surface& surface, int command) {
    qt::menuAction(surface, command)->trigger();
    settle();
}

}  // namespace dialogkit::testing::user
