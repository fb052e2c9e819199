#pragma once
// A static text that wraps as the platform's does (unless told to keep its lines whole): between
// words, and inside a word that is wider than the control (a path, a run of Chinese, which has no
// blanks), so no line runs past the right edge.
#include <QLabel>

namespace dialogkit::qt {

class KitWrappingLabel final : public QLabel {
  public:
    explicit KitWrappingLabel(QWidget* parent);
    // Off: every line stays whole and is cut at the right edge.
    void setWraps(bool wraps);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool wraps_ = true;
};

}  // namespace dialogkit::qt
