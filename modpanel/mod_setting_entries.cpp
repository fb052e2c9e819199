#include "modpanel/mod_setting_entries.h"

#include <algorithm>
#include <string>

#include "modpanel/seed_text.h"
#include "records/utf.h"
#include "settings/setting_keys.h"

namespace modpanel {

namespace {

namespace keys = leadercore::keys;

leadercore::SettingEntry single(std::string_view key, std::string value) {
    return {std::string(key), {std::move(value)}, false, 0};
}

using leadercore::EntryRefusalKind;

// Why an entry's value is not taken: its kind, and the value refused when there is one.
struct Refused {
    EntryRefusalKind kind;
    std::optional<std::string> value;
};

Refused refusedValue(const std::string& value) {
    return {EntryRefusalKind::RefusedValue, value};
}

// Puts the entry's value in; why not when it is refused.
std::optional<Refused> putFolders(const leadercore::SettingEntry& entry, ModSettings& mods) {
    if (!entry.list) return Refused{EntryRefusalKind::TakesList, {}};
    std::vector<std::u16string> listed;
    for (const std::string& value : entry.values) {
        if (value.empty()) return refusedValue(value);
        std::u16string folder = leadercore::fromUtf8(value);
        // The list holds a folder once, as Add keeps it.
        if (std::find(listed.begin(), listed.end(), folder) == listed.end())
            listed.push_back(std::move(folder));
    }
    mods.folders = std::move(listed);
    return std::nullopt;
}

std::optional<Refused> putNextFree(const leadercore::SettingEntry& entry, ModSettings& mods) {
    if (entry.list || entry.values.size() != 1) return Refused{EntryRefusalKind::TakesOneValue, {}};
    const std::string& value = entry.values.front();
    if (value != "true" && value != "false") return refusedValue(value);
    mods.nextFree = value == "true";
    return std::nullopt;
}

std::optional<Refused> putSeed(const leadercore::SettingEntry& entry, ModSettings& mods) {
    if (entry.list || entry.values.size() != 1) return Refused{EntryRefusalKind::TakesOneValue, {}};
    const std::string& value = entry.values.front();
    // The box's empty text is the system's randomness, which a file says by leaving the
    // key out; leadergen takes no empty seed either.
    const SeedText seed = readSeedText(leadercore::fromUtf8(value));
    if (!seed.valid || !seed.seed) return refusedValue(value);
    mods.seed = leadercore::fromUtf8(std::to_string(*seed.seed));
    return std::nullopt;
}

}  // namespace

std::vector<leadercore::SettingEntry> modEntries(const ModSettings& mods,
                                                 leadercore::SettingGroups groups) {
    const bool all = groups.none();
    std::vector<leadercore::SettingEntry> entries;
    // No folders listed is leadergen's run without --mod: the key is left out.
    if ((all || groups.countryTag) && !mods.folders.empty()) {
        leadercore::SettingEntry folders{std::string(keys::kMod), {}, true, 0};
        for (const std::u16string& folder : mods.folders)
            folders.values.push_back(leadercore::toUtf8(folder));
        entries.push_back(std::move(folders));
    }
    if (!all) return entries;
    entries.push_back(single(keys::kNextFree, mods.nextFree ? "true" : "false"));
    if (const SeedText seed = readSeedText(mods.seed); seed.seed)
        entries.push_back(single(keys::kSeed, std::to_string(*seed.seed)));
    return entries;
}

std::optional<ModSettings> withModEntries(const ModSettings& mods,
                                          const std::vector<leadercore::SettingEntry>& entries,
                                          leadercore::SnapshotRefusal& refusal) {
    ModSettings changed = mods;
    for (const leadercore::SettingEntry& entry : entries) {
        std::optional<Refused> refused;
        if (entry.key == keys::kMod)
            refused = putFolders(entry, changed);
        else if (entry.key == keys::kNextFree)
            refused = putNextFree(entry, changed);
        else if (entry.key == keys::kSeed)
            refused = putSeed(entry, changed);
        if (refused) {
            refusal = {entry.line, entry.key, refused->kind, std::move(refused->value)};
            return std::nullopt;
        }
    }
    return changed;
}

}  // namespace modpanel
