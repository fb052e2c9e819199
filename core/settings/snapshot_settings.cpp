/*
 * Turns a settings snapshot into text entries and puts such entries back into a snapshot. On the
 * way out the snapshot first becomes a generation request, and the entries spell that request's
 * values with the shared word tables. On the way in each entry's key finds a setter in one static
 * table, and the setter parses the text by the same word tables and writes the snapshot's fields.
 * Setters work on a copy, so a refusal half way through leaves the caller's settings untouched.
 */
#include "settings/snapshot_settings.h"

#include <algorithm>
#include <functional>
#include <map>

#include "records/decimal_parse.h"
#include "records/utf.h"
#include "settings/setting_keys.h"

namespace leadercore {

namespace {

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

std::string flag(bool value) {
    return value ? "true" : "false";
}

// Gives the one text that setPortraits reads back: the same portrait with number 12 becomes
// "same=12". The set mode without a set chosen has no tag to write and falls back to "sequential".
std::string portraitsText(const GenerationRequest& r) {
    switch (r.portraits) {
        case Portraits::Sequential:
            break;
        case Portraits::Same:
            return std::string(keys::kSamePortraitPrefix) + decimal(r.portraitNumber);
        case Portraits::FromSet:
            if (r.portraitSet)
                return std::string(keys::kPortraitSetPrefix) +
                       std::string(keys::wordOf(keys::kPortraitSetWords, *r.portraitSet));
            break;
    }
    return std::string(keys::kSequentialPortraits);
}

// These entries come from no file, so their line is 0, and each holds exactly one value, as
// withEntries demands of an entry.
void add(std::vector<SettingEntry>& entries, std::string_view key, std::string value) {
    entries.push_back({std::string(key), {std::move(value)}, false, 0});
}

// The bounds are 64-bit, but callers must keep them within 32 bits, or the closing cast could
// change the value.
std::optional<std::int32_t> numberIn(const std::string& text, std::int64_t lowest,
                                     std::int64_t highest) {
    const std::optional<ParsedDecimal> parsed = parseDecimal(std::string_view(text));
    if (!parsed) return std::nullopt;
    const std::optional<std::int64_t> value = parsed->in(lowest, highest);
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The way back from keys::wordOf. The match is exact and minds case: "GER" finds its set, "ger"
// finds none.
template <typename Choice, std::size_t N>
std::optional<Choice> choiceOf(const std::array<keys::Word<Choice>, N>& words,
                               const std::string& text) {
    for (const keys::Word<Choice>& w : words)
        if (w.word == text) return w.choice;
    return std::nullopt;
}

// Takes the two words only; "1", "yes" or "True" count as refused, not as false.
std::optional<bool> flagOf(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// Puts one value in; false when it is refused.
using Setter = std::function<bool(const std::string& value, GenerationSettings& s)>;

// Makes a setter for one number field; a text that is no number or lies out of range leaves the
// field as it was.
Setter number(std::int32_t GenerationSettings::*field, std::int64_t lowest, std::int64_t highest) {
    return [field, lowest, highest](const std::string& value, GenerationSettings& s) {
        const std::optional<std::int32_t> n = numberIn(value, lowest, highest);
        if (n) s.*field = *n;
        return n.has_value();
    };
}

// Makes a setter for a field that holds a flag as 1 or 0. `inverted` serves a key that says the
// opposite of its field: "no-skill-prefix" given as "true" stores 0 in skillBeforeName, and
// "false" stores 1.
Setter boolean(std::int32_t GenerationSettings::*field, bool inverted = false) {
    return [field, inverted](const std::string& value, GenerationSettings& s) {
        const std::optional<bool> b = flagOf(value);
        if (b) s.*field = (*b != inverted) ? 1 : 0;
        return b.has_value();
    };
}

// Reads the three forms portraitsText writes. Each branch parses its value before it writes a
// field, so a refused text changes nothing.
bool setPortraits(const std::string& value, GenerationSettings& s) {
    if (value == keys::kSequentialPortraits) {
        s.portraitMode = kPortraitsGenerated;
        s.samePortrait = 0;
        return true;
    }
    if (value.rfind(keys::kSamePortraitPrefix, 0) == 0) {
        const std::optional<std::int32_t> n =
            numberIn(value.substr(keys::kSamePortraitPrefix.size()), INT32_MIN, INT32_MAX);
        if (!n) return false;
        s.portraitMode = kPortraitsGenerated;
        s.samePortrait = 1;
        s.portraitNumber = *n;
        return true;
    }
    if (value.rfind(keys::kPortraitSetPrefix, 0) == 0) {
        const auto set =
            choiceOf(keys::kPortraitSetWords, value.substr(keys::kPortraitSetPrefix.size()));
        if (!set) return false;
        s.portraitMode = kPortraitsFromSet;
        // The field holds the choice's number plus one, so a set numbered 0 is stored as 1.
        s.portraitSet = choiceNumber(*set) + 1;
        return true;
    }
    return false;
}

// Two fields describe the name's parts and have to agree: "full" and "given" set givenNameChecked
// to 1, "surname" sets it to 0.
bool setName(const std::string& value, GenerationSettings& s) {
    const std::optional<NameMode> mode = choiceOf(keys::kNameWords, value);
    if (!mode) return false;
    s.nameMode = choiceNumber(*mode);
    s.givenNameChecked = *mode != NameMode::SurnameOnly ? 1 : 0;
    return true;
}

// Shared by the land, air and sea keys. Any 32-bit number is taken here, negative ones included.
// One such key is enough to switch the snapshot to typed counts; the counts not given keep the
// values they had.
bool setCounts(std::int32_t GenerationSettings::*field, const std::string& value,
               GenerationSettings& s) {
    const std::optional<std::int32_t> n = numberIn(value, INT32_MIN, INT32_MAX);
    if (!n) return false;
    s.*field = *n;
    // Counts given are counts typed, not a range of IDs.
    s.manualCounts = 1;
    s.byIdRange = 0;
    return true;
}

// Built at the first call and kept from then on. The map's keys are views of the constants in
// setting_keys.h, which live as long as the program. A key missing here is refused by withEntries,
// so a setting that snapshotEntries writes needs a setter here too.
const std::map<std::string_view, Setter>& setters() {
    static const std::map<std::string_view, Setter> table{
        {keys::kCountry,
         [](const std::string& v, GenerationSettings& s) {
             s.countryTag = fromUtf8(v);
             return true;
         }},
        {keys::kCustomCountry, boolean(&GenerationSettings::allowCustomCountry)},
        {keys::kLand,
         [](const std::string& v, GenerationSettings& s) {
             return setCounts(&GenerationSettings::landCount, v, s);
         }},
        {keys::kAir,
         [](const std::string& v, GenerationSettings& s) {
             return setCounts(&GenerationSettings::airCount, v, s);
         }},
        {keys::kSea,
         [](const std::string& v, GenerationSettings& s) {
             return setCounts(&GenerationSettings::seaCount, v, s);
         }},
        {keys::kStyle,
         [](const std::string& v, GenerationSettings& s) {
             const std::optional<NameStyle> style = choiceOf(keys::kStyleWords, v);
             if (style) s.nameStyle = choiceNumber(*style);
             return style.has_value();
         }},
        {keys::kName, setName},
        {keys::kSkill,
         number(&GenerationSettings::skillCeiling, keys::kLowestSkill, keys::kHighestSkill)},
        {keys::kNoSkillPrefix, boolean(&GenerationSettings::skillBeforeName, true)},
        {keys::kNoOldGuard, boolean(&GenerationSettings::noOldGuard)},
        {keys::kFtm, boolean(&GenerationSettings::ftmCompatible)},
        {keys::kMaxTraits, number(&GenerationSettings::maxTraitCount, keys::kLowestMaxTraitCount,
                                  keys::kHighestMaxTraitCount)},
        {keys::kTraits,
         [](const std::string& v, GenerationSettings& s) {
             const std::optional<TraitMode> mode = choiceOf(keys::kTraitWords, v);
             if (mode) s.traitDistribution = choiceNumber(*mode);
             return mode.has_value();
         }},
        {keys::kPortraits, setPortraits},
        {keys::kFirstId, number(&GenerationSettings::firstId, 1, INT32_MAX)},
    };
    return table;
}

// leadergen's own keys, which a window's settings do not hold.
bool isRunOnlyKey(std::string_view key) {
    return key == keys::kSeed || key == keys::kMod || key == keys::kNextFree;
}

}  // namespace

std::vector<SettingEntry> snapshotEntries(const GenerationSettings& settings,
                                          SettingGroups groups) {
    const GenerationRequest r = generationRequest(settings);
    // No group chosen means all of them, so each test below asks for `all` first.
    const bool all = groups.none();
    std::vector<SettingEntry> entries;
    if (all || groups.countryTag) {
        add(entries, keys::kCountry, toUtf8(r.countryTag));
        add(entries, keys::kCustomCountry, flag(r.allowCustomCountry));
    }
    if (all || groups.surname)
        add(entries, keys::kStyle, std::string(keys::wordOf(keys::kStyleWords, r.nameStyle)));
    // A request without a name mode has no word to write, so the key is left out, and importing
    // the result leaves the name mode as it stands.
    if ((all || groups.givenName) && r.nameMode)
        add(entries, keys::kName, std::string(keys::wordOf(keys::kNameWords, *r.nameMode)));
    if (all || groups.skill) {
        add(entries, keys::kSkill, decimal(r.skillCeiling));
        // The key is the negative of the field, hence the "!"; the inverted setter turns it back
        // on import.
        add(entries, keys::kNoSkillPrefix, flag(!r.skillBeforeName));
    }
    // What follows belongs to no group and is written for a full export only, so a partial file
    // never changes counts, traits, portraits or the first ID.
    if (!all) return entries;
    add(entries, keys::kLand, decimal(r.landCount));
    add(entries, keys::kAir, decimal(r.airCount));
    add(entries, keys::kSea, decimal(r.seaCount));
    add(entries, keys::kNoOldGuard, flag(r.noOldGuard));
    add(entries, keys::kFtm, flag(r.ftmCompatible));
    add(entries, keys::kMaxTraits, decimal(r.maxTraitCount));
    add(entries, keys::kTraits, std::string(keys::wordOf(keys::kTraitWords, r.traitMode)));
    add(entries, keys::kPortraits, portraitsText(r));
    add(entries, keys::kFirstId, decimal(r.firstId));
    return entries;
}

// Applies the entries in their order, so of two with the same key the later one wins, and stops at
// the first that is refused.
std::optional<GenerationSettings> withEntries(const GenerationSettings& settings,
                                              const std::vector<SettingEntry>& entries,
                                              SnapshotRefusal& refusal) {
    GenerationSettings changed = settings;
    for (const SettingEntry& entry : entries) {
        // Tested before the lookup, since these keys have no setter and would be refused as
        // unknown. Their values are not looked at.
        if (isRunOnlyKey(entry.key)) continue;
        const auto setter = setters().find(entry.key);
        if (setter == setters().end()) {
            refusal = {entry.line, entry.key, EntryRefusalKind::NoSuchSetting, {}};
            return std::nullopt;
        }
        // The order of the tests matters: values[0] may be read only once the size is known to be
        // 1. A list is refused even with a single element, so [3] is not taken where 3 is.
        if (entry.list || entry.values.size() != 1 || !setter->second(entry.values[0], changed)) {
            // An empty list has no value to name; a list of several is reported by its first.
            refusal = {
                entry.line, entry.key, EntryRefusalKind::RefusedValue,
                entry.values.empty() ? std::nullopt : std::optional<std::string>(entry.values[0])};
            return std::nullopt;
        }
    }
    return changed;
}

}  // namespace leadercore
