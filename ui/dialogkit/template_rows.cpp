/*
 * Decides from a control's kind whether its caption is its text, and resolves a caption to its
 * literal or catalog text.
 */
#include "dialogkit/template_rows.h"

namespace dialogkit {

bool showsCaption(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
        case ControlKind::Label:
        case ControlKind::LabelNoWrap:
            return true;
        default:
            return false;
    }
}

std::u16string captionText(const Caption& caption, const leadercore::StringCatalog& catalog) {
    std::u16string text(caption.text);
    // Entry 0 means no catalog text; otherwise the literal remains only if lookup leaves it
    // untouched.
    if (caption.entry != 0) catalog.lookup(caption.entry, text);
    return text;
}

}  // namespace dialogkit
