#pragma once
// Check boxes and options whose whole control is theirs, as on the platform: a click anywhere
// in the control's rectangle hits it, and assistive tools see that rectangle (a box without
// a caption its template size, a captioned one its full width), not only the indicator and
// the text that Qt's styles make of it.
#include <QProxyStyle>

namespace dialogkit::qt {

class KitButtonStyle final : public QProxyStyle {
  public:
    // Follows the application's style; `owner` deletes it.
    explicit KitButtonStyle(QObject* owner);

    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
};

}  // namespace dialogkit::qt
