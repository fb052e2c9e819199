#pragma once
// The resource layouts of Marvex's windows, one table per dialog (dialog_template_*.cpp).
#include "dialogkit/dialog_template.h"

namespace marvex {

const dialogkit::DialogTemplate& mainDialogTemplate();   // 102 with menu bar 170
const dialogkit::DialogTemplate& aboutDialogTemplate();  // 100
// Pages 146 to 151, by tab index 0 to 5.
const dialogkit::DialogTemplate& pageTemplate(int index);

}  // namespace marvex
