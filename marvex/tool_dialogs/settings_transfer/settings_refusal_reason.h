#pragma once
// Why a settings file was refused, in the window's language: "FILE:LINE: key: why", the file,
// line and key as they are, the why from the registry by one switch over its kind.
#include <filesystem>
#include <string>

#include "records/language.h"
#include "settings/snapshot_settings.h"
#include "settings/toml_settings.h"

namespace marvex::settings_transfer {

// A text that is no settings file.
std::u16string settingsRefusalReason(leadercore::Language language,
                                     const std::filesystem::path& file,
                                     const leadercore::SettingsRefusal& refusal);
// An entry the window's settings did not take.
std::u16string entryRefusalReason(leadercore::Language language, const std::filesystem::path& file,
                                  const leadercore::SnapshotRefusal& refusal);

}  // namespace marvex::settings_transfer
