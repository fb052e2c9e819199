#pragma once
// Input for real widgets that QTest alone gets wrong (it aborts on non-ASCII text), an
// assistive tool's actions, and what a widget shows.
#include <filesystem>
#include <vector>

#include <QString>
#include <Qt>

class QWidget;

namespace dialogkit::testing {

// Types `text` into the widget as key events carrying the characters (any script).
void typeText(QWidget* widget, const QString& text);
// Selects all text of an edit box and deletes it, as the user would.
void clearText(QWidget* widget);
// Replaces an edit box's text as the user does: focus, select all, type over it (or delete
// it), so the box never passes through an empty text on the way.
void retypeText(QWidget* edit, const QString& text);
// Presses and releases one key on the widget (Enter, Esc, arrows...).
void pressKey(QWidget* widget, Qt::Key key);
// A mouse click on a check box or option, near its indicator at the left edge.
void clickButton(QWidget* button);
// An assistive tool's toggle action on a check box (AT-SPI's "Toggle"): the box changes
// without a click. False when the widget offers no such action.
bool toggleByAccessibility(QWidget* box);
// A mouse click in the middle of the widget (push buttons).
void clickCenter(QWidget* widget);
// Clicks row `row` of a list box, or picks entry `row` of a drop-down list.
void chooseRow(QWidget* list, int row);
// What the widget draws: the bands of pixel rows with ink (pixels darker than the
// background), top and bottom row of each, as lines of text show on the screen.
struct InkBand {
    int top = 0;
    int bottom = 0;
};
std::vector<InkBand> inkBands(QWidget* widget);
// Lets queued notifications (slider painting) run.
void settle();

// Saves what the window shows as a PNG file and prints its name and size; false (with a
// message on standard error) when it cannot.
bool saveWindowPicture(QWidget* window, const std::filesystem::path& file);

}  // namespace dialogkit::testing
