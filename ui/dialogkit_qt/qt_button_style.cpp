/*
 * A proxy style that widens the click area of check boxes and radio buttons to the whole option
 * rectangle and leaves other elements to the base style.
 */
#include "dialogkit_qt/qt_button_style.h"

#include <QStyleOption>

namespace dialogkit::qt {

KitButtonStyle::KitButtonStyle(QObject* owner) {
    setParent(owner);
}

QRect KitButtonStyle::subElementRect(SubElement element, const QStyleOption* option,
                                     const QWidget* widget) const {
    if (element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect) {
        return option->rect;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

}  // namespace dialogkit::qt
