#pragma once
// The layout of the settings transfer dialog 152.
#include "dialogkit/dialog_template.h"

namespace marvex::settings_transfer {

const dialogkit::DialogTemplate& settingsTransferTemplate();

}  // namespace marvex::settings_transfer
