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

// Why an entry was not taken. A new kind is one more case in every switch that words one,
// and the build names each switch still missing it.
enum class EntryRefusalKind {
    NoSuchSetting,  // no setting has the key
    RefusedValue,   // the value is none the setting takes: `value` when the entry gives one
    TakesList,      // the setting takes a list, and the entry gives one value
    TakesOneValue,  // the setting takes one value, and the entry gives a list
};

// The entry's line and key and why it was not taken.
struct SnapshotRefusal {
    std::uint32_t line = 0;
    std::string key;
    EntryRefusalKind kind = EntryRefusalKind::RefusedValue;
    std::optional<std::string> value;  // RefusedValue: the value refused, when there is one
};

// `settings` with the entries' values put in; none, and `refusal` filled, when a key is
// unknown or a value refused. The keys of a leadergen run that the windows have no control
// for (seed, mod, next-free) are passed over.
std::optional<GenerationSettings> withEntries(const GenerationSettings& settings,
                                              const std::vector<SettingEntry>& entries,
                                              SnapshotRefusal& refusal);

}  // namespace leadercore
