#include "modpanel/remembered_settings.h"

#include <string>

#include "modpanel/seed_text.h"
#include "records/decimal_parse.h"
#include "records/decimal_text.h"

namespace modpanel {

namespace {

constexpr const char* kFirstIdName = "mod.first_id";
constexpr const char* kNextFreeName = "mod.next_free";
constexpr const char* kSeedName = "mod.seed";
constexpr const char* kFolderCountName = "mod.folders";
// The count and its items, one group: both names begin with it.
constexpr const char* kFolderGroup = "mod.folder";
// More folders than anyone lists; a count past it is no count this program wrote.
constexpr std::int64_t kMostFolders = 1000;

// Indexes start at 0, so a count of 2 covers "mod.folder.0" and "mod.folder.1".
std::string folderName(std::size_t index) {
    return "mod.folder." + std::to_string(index);
}

std::optional<std::int64_t> storedNumber(const dialogkit::UserSettings& store, const char* name,
                                         std::int64_t lowest, std::int64_t highest) {
    const std::optional<std::u16string> text = store.read(name);
    // A missing text, one that is no number and one outside the limits all give none, so callers
    // need a single fallback.
    if (!text) return std::nullopt;
    const auto decimal = leadercore::parseDecimal(std::u16string_view(*text));
    return decimal ? decimal->in(lowest, highest) : std::nullopt;
}

}  // namespace

ModSettings readRememberedSettings(const dialogkit::UserSettings& store) {
    ModSettings settings;
    if (const auto firstId = storedNumber(store, kFirstIdName, kLowestFirstId, kHighestFirstId))
        settings.firstId = static_cast<std::int32_t>(*firstId);
    settings.nextFree = storedNumber(store, kNextFreeName, 0, 1).value_or(0) == 1;
    // A seed the box would refuse starts the box empty rather than refusing every run.
    if (std::optional<std::u16string> seed = store.read(kSeedName);
        seed && readSeedText(*seed).valid)
        settings.seed = std::move(*seed);
    const std::int64_t count = storedNumber(store, kFolderCountName, 0, kMostFolders).value_or(0);
    for (std::int64_t index = 0; index < count; ++index) {
        const std::optional<std::u16string> folder =
            store.read(folderName(static_cast<std::size_t>(index)));
        if (folder && !folder->empty()) settings.folders.push_back(*folder);
    }
    return settings;
}

void rememberChanges(dialogkit::UserSettings& store, ModSettings& before, const ModSettings& now) {
    if (now.firstId != before.firstId &&
        store.write(kFirstIdName, leadercore::decimalText(now.firstId)))
        before.firstId = now.firstId;
    if (now.nextFree != before.nextFree && store.write(kNextFreeName, now.nextFree ? u"1" : u"0"))
        before.nextFree = now.nextFree;
    // A seed being typed may not be one yet; the last good one stays kept.
    if (now.seed != before.seed && readSeedText(now.seed).valid && store.write(kSeedName, now.seed))
        before.seed = now.seed;
    if (now.folders != before.folders) {
        // The list is written whole, so a shorter one leaves none of the longer one's items.
        // The items sort before the count, which a store setting one value after another
        // sets last: a list cut short by a refused write is never read as whole.
        dialogkit::UserSettings::Group list;
        for (std::size_t index = 0; index < now.folders.size(); ++index)
            list[folderName(index)] = now.folders[index];
        list[kFolderCountName] =
            leadercore::decimalText(static_cast<std::int64_t>(now.folders.size()));
        if (store.replaceGroup(kFolderGroup, list)) before.folders = now.folders;
    }
}

}  // namespace modpanel
