/*
 * Drives Qt widgets with synthetic key, mouse and accessibility input, and reads back what they
 * paint. Input is handed to the widget directly, so its handlers have run when the call returns;
 * settle() then runs what they only queued. retypeText() and toggleByAccessibility() settle
 * themselves, while the other input functions leave that to the caller.
 */
#include "qt_input.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QListWidget>
#include <QPixmap>
#include <QTest>
#include <cstdio>

namespace dialogkit::testing {

void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // An edit box inserts the event's text, not its key code, so Key_unknown serves for every
        // character.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

void clearText(QWidget* widget) {
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
}

void retypeText(QWidget* edit, const QString& text) {
    edit->setFocus();
    if (text.isEmpty()) {
        clearText(edit);
    } else {
        // The selection stays until the first typed character replaces it.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        typeText(edit, text);
    }
    settle();
}

bool toggleByAccessibility(QWidget* box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    const QString toggle = QAccessibleActionInterface::toggleAction();
    // A null interface, or one without actions, ends here too, before anything is changed.
    if (!actions || !actions->actionNames().contains(toggle)) return false;
    actions->doAction(toggle);
    settle();
    return true;
}

void pressKey(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget, key);
}

void clickButton(QWidget* button) {
    // A check box ignores clicks beyond its label, so the centre of a wide one could miss.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

void clickCenter(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton);
}

void chooseRow(QWidget* widget, int row) {
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // The item's rectangle is in viewport coordinates, hence the click on the viewport rather
        // than the list.
        const QRect cell = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        return;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The user's choice in the closed list: the activated signal, as a pick from the popup.
        combo->setCurrentIndex(row);
        // setCurrentIndex() alone does not emit activated, so slots tied to a user's pick would
        // not run.
        emit combo->activated(row);
    }
}

std::vector<InkBand> inkBands(QWidget* widget) {
    // Text is drawn in the window text colour on the window colour; anything clearly darker
    // than the background counts as ink.
    constexpr int kInkBelowBackground = 96;
    const QImage picture = widget->grab().toImage();
    const int background = qGray(widget->palette().color(QPalette::Window).rgb());
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < picture.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < picture.width() && !ink; ++x) {
            // On a background of grey 240 a pixel counts from 143 down. The first such pixel
            // settles the row and ends the scan.
            ink = qGray(picture.pixel(x, y)) < background - kInkBelowBackground;
        }
        // Ink in rows 3 to 5 and 9 gives {3, 5} and {9, 9}: both ends are inclusive, and one row
        // without ink splits bands.
        if (ink && !inBand) bands.push_back({y, y});
        if (ink) bands.back().bottom = y;
        inBand = ink;
    }
    return bands;
}

void settle() {
    QApplication::processEvents();
}

bool saveWindowPicture(QWidget* window, const std::filesystem::path& file) {
    const QPixmap picture = window->grab();
    if (picture.isNull() || !picture.save(QString::fromStdString(file.string()), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s (%dx%d)\n", file.string().c_str(), picture.width(), picture.height());
    return true;
}

}  // namespace dialogkit::testing
