#pragma once
// A group box drawn the way the dialog templates are laid out: the frame's top line runs
// through the middle of the caption, which sits on it near the left end, and the frame
// reaches the box's bottom. Qt's styles draw the frame below the caption instead, so
// controls placed on a group's title line would cross the frame and a low group would
// shrink to a strip.
#include <QGroupBox>
#include <QRect>
#include <array>

namespace dialogkit::qt {

class KitGroupBox final : public QGroupBox {
  public:
    KitGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

    // The frame in the box's own pixels; the caption interrupts its top line.
    QRect frameRect() const;
    // Where the frame's lines run in the parent's pixels, each one pixel wide: top,
    // bottom, left, right. A control covering one of them hides that part of the line.
    std::array<QRect, 4> frameLinesInParent() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace dialogkit::qt
