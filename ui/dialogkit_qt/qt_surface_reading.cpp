// What assistive tools and readers of a long text get: the names labels give the controls
// that show no caption, the announcement of a static text's news, and whether a static text
// wraps.
#include <QAccessible>
#include <QLabel>

#include "dialogkit/control_family.h"
#include "dialogkit/control_names.h"
#include "dialogkit_qt/qt_surface.h"
#include "dialogkit_qt/qt_text.h"
#include "dialogkit_qt/qt_wrapping_label.h"

namespace dialogkit::qt {
namespace {

QString labelName(const QtControl& label) {
    return toQString(nameFromCaption(label.rawText, (label.flags & kNoPrefix) == 0));
}

}  // namespace

void QtSurface::nameBy(int label, int named) {
    QtControl& from = controls_.at(label);
    from.named = named;
    QWidget* widget = controls_.at(named).widget;
    // A buddy is Qt's own link from a label to the control it names; buttons ignore it, so
    // every named control also gets the name itself, and keeps it through a new text.
    static_cast<QLabel*>(from.widget)->setBuddy(widget);
    widget->setAccessibleName(labelName(from));
}

void QtSurface::staticTextShown(const QtControl& c, const std::u16string& before) {
    if (c.named != kNoId) controls_.at(c.named).widget->setAccessibleName(labelName(c));
    if ((c.flags & kAnnounced) && before != c.rawText) {
        QAccessibleTextUpdateEvent news(c.widget, 0, toDisplayLines(before),
                                        toDisplayLines(c.rawText));
        QAccessible::updateAccessibility(&news);
    }
}

void QtSurface::setWordWrap(int id, bool wrap) {
    const QtControl& c = controls_.in(id, kStaticText);
    if (auto* wrapping = dynamic_cast<KitWrappingLabel*>(c.widget)) {
        wrapping->setWraps(wrap);
    } else {
        static_cast<QLabel*>(c.widget)->setWordWrap(wrap);
    }
}

}  // namespace dialogkit::qt
