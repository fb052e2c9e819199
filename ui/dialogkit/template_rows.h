#pragma once
// What every builder makes of a template's rows before it makes a control: the text the
// control shows, and the number the surface holds it by.
#include <string>

#include "dialogkit/dialog_template.h"
#include "records/string_catalog.h"

namespace dialogkit {

// Whether a row of `kind` shows its caption as its text (buttons, boxes, labels), rather than
// holding what the user types or picks.
bool showsCaption(ControlKind kind);

// The text a control row shows when built: its literal, or the catalog's entry.
std::u16string captionText(const Caption& caption, const leadercore::StringCatalog& catalog);

// The number each row of one dialog is held by, asked row by row: its own, or for an unnamed
// label one that no code uses, counting down from far below every named control.
class RowNumbers {
  public:
    int numberOf(const ControlSpec& row) { return row.id == kNoId ? nextUnnamed_-- : row.id; }

  private:
    int nextUnnamed_ = -1000;
};

}  // namespace dialogkit
