/*
 * Pairs controls with the labels that name them, purely by their order in the table. Moving a row,
 * or putting another between a label and its control, therefore changes which name is given.
 */
#include "dialogkit/control_names.h"

#include <string>

namespace dialogkit {
namespace {

bool isLabel(const ControlSpec& row) {
    return row.kind == ControlKind::Label || row.kind == ControlKind::LabelNoWrap;
}

bool captionEmpty(const ControlSpec& row) {
    // A caption may be given by its entry instead of its text, so both have to be unset.
    return row.caption.text.empty() && row.caption.entry == 0;
}

}  // namespace

bool takesLabelName(const ControlSpec& row) {
    switch (row.kind) {
        case ControlKind::Edit:
        case ControlKind::MultiLineEdit:
        case ControlKind::ListBox:
        case ControlKind::DropDownList:
        case ControlKind::Slider:
        case ControlKind::TreeView:
            return true;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return captionEmpty(row);
        default:
            return false;
    }
}

std::vector<int> namingLabels(std::span<const ControlSpec> rows) {
    std::vector<int> labels(rows.size(), -1);
    // Starts at 1 because the first row has nothing before it. The rows Label, Edit, Edit give -1,
    // 0, -1: a label names just the row after it.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (takesLabelName(rows[i]) && isLabel(rows[i - 1])) labels[i] = static_cast<int>(i - 1);
    }
    return labels;
}

std::u16string nameFromCaption(std::u16string_view caption, bool prefix) {
    if (!prefix) return std::u16string(caption);
    std::u16string name;
    name.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skips the mark and takes the next character as it is, so "A && &B" becomes "A & B". An
        // '&' at the very end has nothing to mark and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        name += caption[i];
    }
    return name;
}

}  // namespace dialogkit
