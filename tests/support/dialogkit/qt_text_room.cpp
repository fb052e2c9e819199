// Qt's measure of a control's text: the dialog's font at the given resolution, Qt's style
// metrics for the parts around the text (indicators, margins, the drop-down arrow) scaled
// from the screen's resolution to it.
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "dialogkit_qt/qt_text.h"
#include "dialogkit_qt/test_access.h"
#include "text_room.h"

namespace dialogkit::testing {
namespace {

constexpr int kScreenDpi = 96;
constexpr double kPointsPerInch = 72.0;

struct Layout {
    QFont font;
    int unitX = 0;
    int unitY = 0;
};

// The dialog's font at `dpi`, and its base units as the builder computes them.
Layout layoutAt(Surface& surface, const DialogTemplate& dialog, int dpi) {
    Layout layout{qt::window(surface)->font()};
    layout.font.setPixelSize(
        static_cast<int>(std::lround(dialog.font.pointSize * dpi / kPointsPerInch)));
    const QFontMetrics metrics(layout.font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    layout.unitX = (alphabet / 26 + 1) / 2;
    layout.unitY = metrics.height();
    return layout;
}

int scaled(int screenPixels, int dpi) {
    return screenPixels * dpi / kScreenDpi;
}

// The parts of a control around its text, in screen pixels.
int decoration(ControlKind kind, const QFontMetrics& metrics) {
    const QStyle* style = QApplication::style();
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
            return style->pixelMetric(QStyle::PM_ButtonMargin) +
                   2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        case ControlKind::CheckBox:
            return style->pixelMetric(QStyle::PM_IndicatorWidth) +
                   style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        case ControlKind::RadioButton:
            return style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                   style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
        case ControlKind::GroupBox:
            // The caption's indent and the gaps either side of it (qt_group_box.cpp).
            return metrics.averageCharWidth() + 4;
        case ControlKind::DropDownList:
            return style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                   4 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        case ControlKind::ListBox:
            return 4 * style->pixelMetric(QStyle::PM_DefaultFrameWidth);
        default:
            return 0;
    }
}

TextRoom measure(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                 std::u16string_view text, int dpi) {
    const Layout layout = layoutAt(surface, dialog, dpi);
    const QFontMetrics metrics(layout.font);
    const QFontMetrics screenMetrics(qt::window(surface)->font());
    // Mnemonic marks are not drawn.
    QString shown = qt::toQString(text);
    shown.remove(QLatin1Char('&'));
    int widest = 0;
    const QStringList lines = shown.split(QStringLiteral("\r\n"));
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    TextRoom room;
    room.neededWidth = widest + scaled(decoration(row.kind, screenMetrics), dpi);
    room.neededHeight = static_cast<int>(lines.size()) * metrics.height();
    room.width = row.rect.width * layout.unitX / 4;
    room.height = row.rect.height * layout.unitY / 8;
    // A drop-down's row holds its open list; the closed box is one line high.
    if (row.kind == ControlKind::DropDownList)
        room.height = std::max(room.height, metrics.height());
    return room;
}

}  // namespace

TextRoom captionRoom(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                     std::u16string_view text, int dpi) {
    return measure(surface, dialog, row, text, dpi);
}

TextRoom tabsRoom(Surface& surface, const DialogTemplate& dialog, const ControlSpec& row,
                  std::span<const std::u16string> captions, int dpi) {
    const Layout layout = layoutAt(surface, dialog, dpi);
    const QFontMetrics metrics(layout.font);
    const int padding = QApplication::style()->pixelMetric(QStyle::PM_TabBarTabHSpace);
    TextRoom room;
    for (const std::u16string& caption : captions) {
        room.neededWidth +=
            metrics.horizontalAdvance(qt::toQString(caption)) + scaled(padding, dpi);
    }
    room.neededHeight = metrics.height();
    room.width = row.rect.width * layout.unitX / 4;
    room.height = row.rect.height * layout.unitY / 8;
    return room;
}

}  // namespace dialogkit::testing
