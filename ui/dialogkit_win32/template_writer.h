#pragma once
// Dialog templates as the platform's dialog manager reads them: one in-memory DLGTEMPLATEEX
// per dialog, its controls on the standard window classes, laid out in dialog units of the
// template's font exactly as a resource compiler would write the resource.
#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "dialogkit/dialog_template.h"
#include "string_catalog.h"

namespace dialogkit::win32 {

// The number every unnamed control carries, as in resource scripts.
inline constexpr WORD kStaticId = 0xFFFF;

struct ControlClass {
    WORD atom = 0;           // a predefined class (button, edit, ...), or 0
    std::wstring_view name;  // a common control's class name when atom is 0
    DWORD style = 0;         // WS_CHILD and the row's flags are added by the writer
    DWORD extendedStyle = 0;
};

// The window class and styles that stand for a control kind with the row's flags.
ControlClass controlClass(const ControlSpec& row);

// The whole DLGTEMPLATEEX of `dialog`, DWORD-aligned, ready for CreateDialogIndirectParamW.
std::vector<WORD> dialogTemplateBytes(const DialogTemplate& dialog,
                                      const leadercore::StringCatalog& catalog);

// The text a control row shows when built: its literal, or the catalog's entry.
std::u16string captionText(const Caption& caption, const leadercore::StringCatalog& catalog);

}  // namespace dialogkit::win32
