#pragma once
// Tabs no taller than the row the dialog leaves them above its pages: the platform's tab row
// is a fixed few pixels, and the dialogs place their pages right below it, where the tabs
// of a Qt style with more padding would cover the pages' first lines.
#include <QProxyStyle>
#include <climits>

namespace dialogkit::qt {

class KitTabStyle final : public QProxyStyle {
  public:
    // Follows the application's style; `owner` deletes it.
    explicit KitTabStyle(QObject* owner);
    // The most a tab may be high, in pixels.
    void setMostTabHeight(int height) { mostTabHeight_ = height; }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

  private:
    int mostTabHeight_ = INT_MAX;
};

}  // namespace dialogkit::qt
