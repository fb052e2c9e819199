#include "dialogkit/template_rows.h"

namespace dialogkit {

std::u16string captionText(const Caption& caption, const leadercore::StringCatalog& catalog) {
    std::u16string text(caption.text);
    if (caption.entry != 0) catalog.lookup(caption.entry, text);
    return text;
}

}  // namespace dialogkit
