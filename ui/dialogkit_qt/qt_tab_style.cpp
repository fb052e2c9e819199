/*
 * Caps the height of tabs: the application's style measures each tab first, then a height above
 * mostTabHeight_ is cut to it, and the width stays.
 */
#include "dialogkit_qt/qt_tab_style.h"

#include <algorithm>

namespace dialogkit::qt {

KitTabStyle::KitTabStyle(QObject* owner) {
    setParent(owner);
}

QSize KitTabStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& size, const QWidget* widget) const {
    QSize wanted = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab) wanted.setHeight(std::min(wanted.height(), mostTabHeight_));
    return wanted;
}

}  // namespace dialogkit::qt
