#pragma once
// The names assistive tools (screen readers) give the controls that show no caption of
// their own: edits, lists, sliders, trees, and check boxes or options without a caption.
// Such a control takes the text of the label row right before it in its dialog's table,
// as the platform names an edit from the label that precedes it in the tab order. A
// control that no visible label names gets a hidden label row of its own there.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dialogkit/dialog_template.h"

namespace dialogkit {

// Whether `row` needs a label to be named: it takes the focus and shows no caption.
bool takesLabelName(const ControlSpec& row);

// For each row of `rows`, the index of the label row that names it, or -1.
std::vector<int> namingLabels(std::span<const ControlSpec> rows);

// The name a label's caption gives: without the '&' of an access key ("&&" stays one '&').
std::u16string nameFromCaption(std::u16string_view caption, bool prefix = true);

}  // namespace dialogkit
