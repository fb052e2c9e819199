#pragma once
// The layout of the settings transfer dialog 152.
#include "dialogkit/dialog_template.h"
#include "records/language.h"

namespace marvex::settings_transfer {

const dialogkit::DialogTemplate& settingsTransferTemplate(
    leadercore::Language language = leadercore::Language::Chinese);

}  // namespace marvex::settings_transfer
