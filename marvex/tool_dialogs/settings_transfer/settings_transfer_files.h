#pragma once
// The settings transfer's file work: a snapshot written as a settings file, and a settings
// file read into a snapshot. Either succeeds whole or changes nothing and says why.
#include <filesystem>
#include <optional>
#include <string>

#include "records/language.h"
#include "settings/snapshot_settings.h"
#include "settings_transfer/transfer_target.h"

namespace marvex::settings_transfer {

struct TransferOutcome {
    bool done = false;
    std::u16string reason;  // when not done: why, in the windows' language
};

// `settings` of `groups` written to `file`, which is replaced only once all was written.
TransferOutcome exportSettings(const TransferredSettings& settings,
                               leadercore::SettingGroups groups, const std::filesystem::path& file,
                               leadercore::Language language);

// `current` with the values of `file` put in; `reason` says why when there is none.
std::optional<TransferredSettings> importSettings(const TransferredSettings& current,
                                                  const std::filesystem::path& file,
                                                  leadercore::Language language,
                                                  std::u16string& reason);

}  // namespace marvex::settings_transfer
