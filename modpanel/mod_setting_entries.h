#pragma once
// The mod controls as a settings file's entries, and back: the folders as `mod` (a list, as
// the list shows them), `next-free`, and `seed` when one is set, in the keys leadergen reads,
// so that an exported file run by leadergen keeps the mods' IDs free as the window does.
#include <optional>
#include <vector>

#include "modpanel/mod_settings.h"
#include "settings/snapshot_settings.h"
#include "settings/toml_settings.h"

namespace modpanel {

// The controls' entries of `groups`: the folders go with the country tag, whose check reads
// their countries; the free range and the seed, like the first ID, only with everything.
// `mods.seed` is a text the seed box accepts.
std::vector<leadercore::SettingEntry> modEntries(const ModSettings& mods,
                                                 leadercore::SettingGroups groups);

// `mods` with the values of the entries' `mod`, `next-free` and `seed` put in (the other
// keys are the pages'); none, and `refusal` filled, when one of those values is refused.
// A key the entries lack keeps what `mods` holds.
std::optional<ModSettings> withModEntries(const ModSettings& mods,
                                          const std::vector<leadercore::SettingEntry>& entries,
                                          leadercore::SnapshotRefusal& refusal);

}  // namespace modpanel
