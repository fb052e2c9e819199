// The text of every control: captions of buttons and labels, the content of edits.
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <utility>

#include "dialogkit_qt/qt_link_text.h"
#include "dialogkit_qt/qt_surface.h"
#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {

std::u16string QtSurface::toolTip(int id) const {
    return toU16(controls_.at(id).widget->toolTip());
}

// This tip belongs to the control as a whole; the tips that insertItem gives single list rows are
// stored on the items and are not touched.
void QtSurface::setToolTip(int id, std::u16string_view tip) {
    controls_.at(id).widget->setToolTip(toQString(tip));
}

// Returns the text in the program's form, not the displayed one. Lists answer with their current
// item, and kinds without a text of their own give an empty string.
std::u16string QtSurface::text(int id) const {
    const QtControl& c = controls_.at(id);
    switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::LabelNoWrap:
        case ControlKind::Link:
        case ControlKind::Icon:
            // The widget holds a converted text, with "\n" line ends or HTML for a link, so the
            // stored original is returned.
            return c.rawText;
        case ControlKind::Edit:
            return toU16(static_cast<QLineEdit*>(c.widget)->text());
        case ControlKind::MultiLineEdit:
            // The edit separates lines with "\n", so "a\nb" comes back as "a\r\nb", one unit
            // longer than the widget's own text.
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
            // There is no current item in an empty list or after setCurrentIndex(id, -1), hence
            // the null check.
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

// Converts the text to what the widget shows and, for static texts and links, also keeps the
// original for text(). Signals are not blocked here, unlike in the item calls, so a changed edit
// notifies its listeners.
void QtSurface::setText(int id, std::u16string_view text) {
    QtControl& c = controls_.at(id);
    switch (c.kind) {
        case ControlKind::Label:
        case ControlKind::LabelNoWrap: {
            // rawText must hold the new text before staticTextShown runs, because that call
            // derives the accessible name of the labelled control from it. The old text is kept to
            // tell whether there is news to announce.
            const std::u16string before = std::exchange(c.rawText, std::u16string(text));
            static_cast<QLabel*>(c.widget)->setText(toDisplayLines(text));
            staticTextShown(c, before);
            return;
        }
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
            // The comparison uses display line ends: "a\r\nb" is compared as "a\nb" and matches an
            // edit already showing those two lines. Skipping setPlainText then keeps the cursor
            // and the undo history, which it would reset.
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
            // The widget stays as it is and no item gets selected; for an icon, text() returns
            // this stored text.
            c.rawText = std::u16string(text);
            return;
    }
}

}  // namespace dialogkit::qt
