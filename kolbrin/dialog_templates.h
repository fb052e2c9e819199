#pragma once
// Kolbrin's two dialog templates, as its resource script describes them.
#include "dialogkit/dialog_template.h"

namespace kolbrin {

const dialogkit::DialogTemplate& mainDialogTemplate();   // dialog 102
const dialogkit::DialogTemplate& aboutDialogTemplate();  // dialog 100

}  // namespace kolbrin
