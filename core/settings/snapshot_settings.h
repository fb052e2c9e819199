#pragma once
// The full generator's settings snapshot as a settings file's entries, and back: what the
// settings transfer dialog exports and imports, in the keys and words leadergen reads, so
// that an exported file run by leadergen makes the run the window would.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runs/generation_settings.h"
#include "settings/toml_settings.h"

namespace leadercore {

// The groups of the transfer dialog's tree; none chosen means every setting.
struct SettingGroups {
    bool surname = false;     // the name style, which decides the surnames
    bool givenName = false;   // which parts of a name a leader gets
    bool countryTag = false;  // the tag, and whether it may be one of the mod's own
    bool skill = false;       // the skill ceiling and its place before the name

    bool none() const { return !surname && !givenName && !countryTag && !skill; }
};

// The snapshot's settings of `groups`, as the run would read them (generationRequest).
std::vector<SettingEntry> snapshotEntries(const GenerationSettings& settings, SettingGroups groups);

// Why entries were not taken: the entry's line and key and the reason, in English.
struct SnapshotRefusal {
    std::uint32_t line = 0;
    std::string key;
    std::string reason;
};

// `settings` with the entries' values put in; none, and `refusal` filled, when a key is
// unknown or a value refused. The keys of a leadergen run that the windows have no control
// for (seed, mod, next-free) are passed over.
std::optional<GenerationSettings> withEntries(const GenerationSettings& settings,
                                              const std::vector<SettingEntry>& entries,
                                              SnapshotRefusal& refusal);

}  // namespace leadercore
