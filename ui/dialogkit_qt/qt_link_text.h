#pragma once
// Link controls take the platform's markup, "text <a>target</a> text"; Qt labels want HTML.
#include <QString>
#include <string_view>

namespace dialogkit::qt {

QString linkMarkupToHtml(std::u16string_view markup);

}  // namespace dialogkit::qt
