#pragma once
// Dialog templates as the platform's dialog manager reads them: one in-memory DLGTEMPLATEEX
// per dialog, its controls on the standard window classes, laid out in dialog units of the
// template's font exactly as a resource compiler would write the resource.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "dialogkit/dialog_template.h"
#include "records/string_catalog.h"

namespace dialogkit::win32 {

// The whole DLGTEMPLATEEX of `dialog`, DWORD-aligned, ready for CreateDialogIndirectParamW.
std::vector<WORD> dialogTemplateBytes(const DialogTemplate& dialog,
                                      const leadercore::StringCatalog& catalog);

// `style` of a tree view with the styles its flags ask for (kTreeCheckBoxes,
// kTreeLinesAtRoot, kHScroll), for the template and for flags added to a built tree.
DWORD withTreeFlags(DWORD style, Flags flags);

}  // namespace dialogkit::win32
