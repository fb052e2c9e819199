#pragma once
// A static text that wraps as the platform's does: between words, and inside a word that is
// wider than the control (a path, a run of Chinese, which has no blanks), so no line runs
// past the right edge.
#include <QLabel>

namespace dialogkit::qt {

class KitWrappingLabel final : public QLabel {
  public:
    explicit KitWrappingLabel(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dialogkit::qt
