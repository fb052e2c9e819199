#include "dialogkit_qt/qt_wrapping_label.h"

#include <QPainter>
#include <QTextOption>

namespace dialogkit::qt {
namespace {

constexpr int kTabStopChars = 8;

}  // namespace

KitWrappingLabel::KitWrappingLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Size hints and accessibility see a wrapping text; the painting is ours.
    setWordWrap(true);
}

void KitWrappingLabel::setWraps(bool wraps) {
    if (wraps == wraps_) return;
    wraps_ = wraps;
    setWordWrap(wraps);
    update();
}

void KitWrappingLabel::paintEvent(QPaintEvent*) {
    // QLabel's own wrap keeps a word wider than the line whole and lets it run off the edge.
    QPainter painter(this);
    drawFrame(&painter);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(wraps_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    // A tab stop every eight character widths, as QLabel's and the platform's texts have.
    option.setTabStopDistance(kTabStopChars * fontMetrics().horizontalAdvance(QLatin1Char('x')));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    painter.drawText(QRectF(contentsRect()), text(), option);
}

}  // namespace dialogkit::qt
