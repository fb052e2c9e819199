#include "dialogkit_qt/qt_group_box.h"

#include <QFontMetrics>
#include <QPainter>
#include <array>

namespace dialogkit::qt {
namespace {

// The caption starts this many average character widths from the frame's left end, and
// keeps a gap of this many pixels on each side clear of the line.
constexpr int kCaptionIndentChars = 1;
constexpr int kCaptionGapPixels = 2;

}  // namespace

QRect KitGroupBox::frameRect() const {
    const int lineY = fontMetrics().height() / 2;
    return QRect(0, lineY, width(), height() - lineY);
}

std::array<QRect, 4> KitGroupBox::frameLinesInParent() const {
    const QRect frame = frameRect().translated(pos());
    return {QRect(frame.left(), frame.top(), frame.width(), 1),
            QRect(frame.left(), frame.bottom(), frame.width(), 1),
            QRect(frame.left(), frame.top(), 1, frame.height()),
            QRect(frame.right(), frame.top(), 1, frame.height())};
}

void KitGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect frame = frameRect();
    // An etched line: a shadow with a light edge beside it, as the platform's classic frame.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -2, -2));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
    if (title().isEmpty()) return;

    const int left = kCaptionIndentChars * metrics.averageCharWidth();
    const QRect text(left, 0, metrics.horizontalAdvance(title()), metrics.height());
    painter.fillRect(text.adjusted(-kCaptionGapPixels, 0, kCaptionGapPixels, 0),
                     palette().color(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, title());
}

}  // namespace dialogkit::qt
