/*
 * Scans the markup once from left to right, copying plain text in escaped form and turning each
 * complete link pair into an HTML anchor.
 */
#include "dialogkit_qt/qt_link_text.h"

#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {

QString linkMarkupToHtml(std::u16string_view markup) {
    constexpr std::u16string_view kOpen = u"<a>";
    constexpr std::u16string_view kClose = u"</a>";
    QString html;
    std::size_t at = 0;
    while (at < markup.size()) {
        const std::size_t open = markup.find(kOpen, at);
        const std::size_t close =
            open == std::u16string_view::npos ? open : markup.find(kClose, open + kOpen.size());
        // Covers both no further link and one never closed; the rest, marker included, is shown as
        // text.
        if (close == std::u16string_view::npos) {
            html += toQString(markup.substr(at)).toHtmlEscaped();
            break;
        }
        html += toQString(markup.substr(at, open - at)).toHtmlEscaped();
        const QString link =
            toQString(markup.substr(open + kOpen.size(), close - open - kOpen.size()))
                .toHtmlEscaped();
        // The escaped text serves as target and label; quotes are escaped too, so it cannot end
        // the attribute early.
        html += QStringLiteral("<a href=\"") + link + QStringLiteral("\">") + link +
                QStringLiteral("</a>");
        at = close + kClose.size();
    }
    return html;
}

}  // namespace dialogkit::qt
