#include "compact_generation.h"

#include <array>
#include <optional>
#include <string>

#include "code_pages/code_page.h"
#include "kolbrin_ids.h"
#include "records/leader_text.h"
#include "records/utf.h"
#include "runs/country_tag.h"
#include "runs/run_plan.h"

namespace kolbrin {

namespace {

namespace compact = catalog::compact;
using leadercore::LeaderRecord;

// Out-of-range numbers stay in the settings after their warning, so sums can leave the
// 32-bit range. Kolbrin's ID arithmetic wraps as 32-bit integers do; C++20 converts to
// int32 modulo 2^32, which gives those values without an overflow.
std::int32_t wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

// The scaled draw for any k the settings can hold, including the 10 - skillLevel of a
// level left out of range.
std::int64_t scaledDraw64(std::uint32_t u, std::int64_t k) {
    return static_cast<std::int64_t>(leadercore::uniformFraction(u) * static_cast<double>(k));
}

constexpr auto kSeaTraitsLast =
    static_cast<std::uint16_t>(compact::kSeaTraitsFirst + compact::kSeaTraitCount - 1);

// The pools of a style; none without one.
const catalog::StylePools* stylePools(std::optional<leadercore::NameStyle> style) {
    if (!style) return nullptr;
    return &catalog::kStylePools[static_cast<std::size_t>(*style)];
}

std::uint16_t poolNumber(std::uint32_t u, catalog::PoolBounds pool) {
    return static_cast<std::uint16_t>(leadercore::poolDraw(u, pool.begin, pool.end));
}

bool countsInDialogRange(const CompactSettings& s) {
    const auto inRange = [](std::int32_t count) {
        return count >= 0 && count <= ids::kCountHighest;
    };
    return inRange(s.landCount) && inRange(s.airCount) && inRange(s.seaCount);
}

constexpr char16_t kLatin1Last = 0x00FF;
constexpr std::u16string_view kInitialTrait = u"old_guard";
// No locale is selected: each character up to U+00FF is the byte of the same value.
constexpr leadercore::CodePage kFileCodePage = leadercore::CodePage::Latin1;

}  // namespace

void resetCompactRecord(LeaderRecord& record) {
    record.reset();
    record.traits.push_back(kInitialTrait);
}

LeaderRecord compactRecord() {
    LeaderRecord record;
    record.traits.push_back(kInitialTrait);
    return record;
}

CompactGeneration::CompactGeneration(CompactSettings& settings, CompactDialogPorts ports,
                                     const leadercore::StringCatalog& catalog,
                                     leadercore::RandomService& random,
                                     std::filesystem::path leadersFile)
    : settings_(settings),
      ports_(ports),
      catalog_(catalog),
      random_(random, [this] { ports_.prompter.warning(messages().randomFailed); }),
      leadersFile_(std::move(leadersFile)) {}

bool CompactGeneration::CheckInput() {
    ports_.exchange.readAll();  // a failed exchange does not stop the check
    CompactSettings& s = settings_;
    // A count outside its box's range has had the box's own warning from the exchange, with
    // the focus on it: nothing else is said of it (a negative count would otherwise read as
    // a first ID above the last).
    if (!countsInDialogRange(s)) return true;
    const std::int64_t total = std::int64_t{s.landCount} + s.airCount + s.seaCount;
    s.lastId = wrapped(s.firstId + total);
    if (s.firstId > s.lastId) {
        ports_.prompter.warning(runview::firstIdAboveLastText(ports_.texts, total, s.firstId));
        return true;
    }
    // A total past the room writes IDs the game does not take: refused, as the full
    // generator refuses it.
    if (!leadercore::runLeaderCount(s.landCount, s.airCount, s.seaCount, leadercore::kRunRoom)) {
        ports_.prompter.warning(
            runview::countsPastRoomText(ports_.texts, total, leadercore::kRunRoom, s.firstId));
        return true;
    }
    if (s.countryTag.empty()) {
        ports_.prompter.warning(messages().tagEmpty);
        return true;
    }
    if (s.requireKnownTag != 1) return false;
    // The header "TAG" at 10000 is compared too, so the tag TAG passes.
    if (leadercore::isKnownCountryTag(catalog_, s.countryTag, compact::kCountryTagHeader,
                                      compact::kCountryTagLast) ||
        leadercore::isListedCountryTag(modTags_, s.countryTag))
        return false;
    ports_.prompter.warning(messages().tagUnknown);
    return true;
}

void CompactGeneration::MakeLeader(LeaderRecord& record, std::int32_t offset, std::int32_t type) {
    const leadercore::LeaderPick pick =
        pickLeader(compactRequest(settings_), wrapped(std::int64_t{settings_.firstId} + offset),
                   offset, type, random_);
    leadercore::applyPick(pick, catalog_, settings_.countryTag, record);
    record.loyalty = 1.0;
}

leadercore::LeaderPick CompactGeneration::pickLeader(const CompactRequest& r, std::int32_t id,
                                                     std::int64_t offset, std::int32_t type,
                                                     leadercore::RandomSource& random) const {
    leadercore::LeaderPick pick;
    pick.id = id;
    pick.picture = r.samePortrait ? r.pictureBase : wrapped(r.pictureBase + offset);

    // U1 and U2 are taken even without a style, so every leader takes exactly five values.
    const std::uint32_t u1 = random.draw();
    const std::uint32_t u2 = random.draw();
    std::uint16_t given = 0;  // an empty part without a style
    std::uint16_t surname = 0;
    if (const catalog::StylePools* pools = stylePools(r.style)) {
        given = poolNumber(u1, pools->given);
        surname = poolNumber(u2, pools->surname);
    }
    if (r.surnameOnly) {
        pick.nameForm = leadercore::NameForm::One;
        pick.firstName = surname;
    } else {
        pick.nameForm = leadercore::NameForm::Two;
        pick.firstName = given;
        pick.secondName = surname;
    }

    // A type outside land/air/sea finds no type word and keeps the record's "land", the
    // catalog's land word.
    pick.typeWord = catalog::kTypeWordBase + leadercore::kLand;
    const std::int64_t typeWord = std::int64_t{catalog::kTypeWordBase} + type;
    if (typeWord >= 0 && typeWord <= 0xFFFF && catalog_.find(static_cast<std::uint16_t>(typeWord)))
        pick.typeWord = static_cast<std::uint16_t>(typeWord);

    const std::uint32_t u3 = random.draw();
    pick.skill = wrapped(scaledDraw64(u3, r.skillLevel));
    const std::uint32_t u4 = random.draw();
    pick.maxSkill = wrapped(r.skillLevel + scaledDraw64(u4, 10 - std::int64_t{r.skillLevel}));
    pick.maxSkillBeforeName = r.skillBeforeName;

    const std::uint32_t u5 = random.draw();
    std::int64_t traitNumber = 0;
    switch (type) {
        case leadercore::kLand: {
            const std::int64_t n =
                r.ftmCompatible ? compact::kLandTraitCountFtm : compact::kLandTraitCount;
            traitNumber = r.noOldGuard ? compact::kLandTraitsFirst + 1 + scaledDraw64(u5, n - 1)
                                       : compact::kLandTraitsFirst + scaledDraw64(u5, n);
            break;
        }
        case leadercore::kAir:
            traitNumber = compact::kAirTraitsFirst + scaledDraw64(u5, compact::kAirTraitCount);
            break;
        case leadercore::kSea:
            traitNumber = compact::kSeaTraitsFirst + scaledDraw64(u5, compact::kSeaTraitCount);
            break;
        default:
            break;
    }
    // Without a key of that number the trait stays the record's first, "old_guard", which
    // heads the catalog's land keys.
    const bool found = traitNumber > 0 && traitNumber <= 0xFFFF &&
                       catalog_.find(static_cast<std::uint16_t>(traitNumber));
    pick.addTrait(found ? static_cast<std::uint16_t>(traitNumber) : compact::kLandTraitsFirst);
    return pick;
}

void CompactGeneration::withdrawSuccess() {
    // A refused run writes nothing, so the pane must not go on saying an earlier one
    // succeeded; any other text (a preview) stays.
    if (settings_.outputText != ports_.texts.statusDone) return;
    settings_.outputText.clear();
    ports_.exchange.writeAll();
}

bool CompactGeneration::Preview(std::vector<std::u16string> modTags) {
    modTags_ = std::move(modTags);
    const bool refused = CheckInput();
    modTags_.clear();  // known for this check only, as for a Generate
    if (refused) {
        ports_.prompter.warning(messages().previewRefused);
        return false;
    }
    LeaderRecord record = compactRecord();
    MakeLeader(record, 0, settings_.selectedType);
    settings_.outputText.clear();
    leadercore::appendPreviewText(record, settings_.outputText);
    ports_.exchange.writeAll();
    ports_.exchange.readAll();
    return true;
}

RunOutcome CompactGeneration::Generate(std::int32_t firstId, const leadercore::PlaceRun& place,
                                       std::vector<std::u16string> modTags) {
    CompactSettings& s = settings_;
    s.firstId = firstId;
    modTags_ = std::move(modTags);
    const bool refused = CheckInput();
    modTags_.clear();  // the next run reads the folders again
    if (refused) {
        withdrawSuccess();
        ports_.prompter.warning(messages().generateRefused);
        return RunOutcome::Refused;
    }
    ports_.exchange.readAll();
    leadercore::CheckedTag checked = leadercore::checkTagForRun(s.countryTag);
    if (checked.verdict != leadercore::TagVerdict::Writable) {
        ports_.prompter.warning(
            checked.verdict == leadercore::TagVerdict::Empty
                ? std::u16string(messages().tagEmpty)
                : runview::tagWritesScriptText(ports_.texts, checked.character, leadersFile_));
        withdrawSuccess();
        ports_.prompter.warning(messages().generateRefused);
        return RunOutcome::Refused;
    }
    s.countryTag = std::move(checked.tag);
    s.outputText.clear();

    // Every other text of an entry comes from the catalog and fits ISO 8859-1; only a typed
    // tag can hold a character it lacks. Refuse before the file is touched.
    for (std::size_t i = 0; i < s.countryTag.size(); ++i) {
        if (leadercore::upperCase(s.countryTag[i]) > kLatin1Last) {
            ports_.exchange.writeAll();  // the emptied pane: no earlier run's success stays
            ports_.prompter.warning(runview::unrepresentableTagText(
                ports_.texts, leadercore::codePointAt(s.countryTag, i), kFileCodePage,
                leadersFile_));
            return RunOutcome::Unrepresentable;
        }
    }

    // The checks passed, so no count is negative and the total fits a run.
    const std::int64_t total = std::int64_t{s.landCount} + s.airCount + s.seaCount;
    if (total == 0) {
        paneWording_.show(s.outputText,
                          [this] { return std::u16string(ports_.texts.nothingToGenerate); });
        ports_.exchange.writeAll();
        ports_.prompter.warning(ports_.texts.nothingToGenerate);
        return RunOutcome::Refused;
    }
    runTotal_ = total;
    const std::optional<leadercore::LeadersWriteOutcome> run =
        leadercore::runLeaders(s.firstId, place, *this, random_);
    if (!run) {
        ports_.exchange.writeAll();  // no earlier run's success stays
        return RunOutcome::Refused;
    }
    const leadercore::LeadersWriteOutcome& written = *run;
    if (written.outcome != RunOutcome::Completed) {
        // Nothing is being generated any more: the pane and the bar say so before the box
        // explains why, instead of a status and a part-filled bar of a run that ended.
        s.outputText.clear();
        ports_.progress.setProgressRange(ids::kProgressLowest, ids::kProgressHighest);
        ports_.progress.setProgressPosition(ids::kProgressLowest);
        ports_.exchange.writeAll();
        ports_.prompter.warning(runview::unwrittenRunText(
            ports_.texts, written, messages().fileCreateFailed, leadersFile_, kFileCodePage));
        return written.outcome;
    }
    paneWording_.show(s.outputText, [this] { return std::u16string(ports_.texts.statusDone); });
    ports_.exchange.writeAll();
    return RunOutcome::Completed;
}

std::optional<leadercore::RunSpan> CompactGeneration::askedSpan() {
    return leadercore::RunSpan{0, runTotal_};
}

// The checks passed before the placing, so the plan is only where the IDs went: the ranges
// from the placed first ID, and the one-trait leaders assembled in ISO 8859-1.
std::optional<leadercore::PlannedLeaders> CompactGeneration::plan(std::int32_t firstId) {
    CompactSettings& s = settings_;
    s.firstId = firstId;
    s.lastId = wrapped(s.firstId + runTotal_);
    runRequest_ = compactRequest(s);
    runRanges_ = leadercore::consecutiveTypeRanges(s.firstId, s.landCount, s.airCount, s.seaCount);
    leadercore::PickedTexts texts{{}, {{compact::kLandTraitsFirst, kSeaTraitsLast}}};
    if (const catalog::StylePools* pools = stylePools(runRequest_.style))
        texts.names = {{pools->given.begin, pools->given.end},
                       {pools->surname.begin, pools->surname.end}};
    assembler_.emplace(catalog_, kFileCodePage, s.countryTag, texts);
    progress_.emplace(ports_.texts,
                      runview::RunPane{s.firstId, s.lastId, s.outputText, ports_.exchange},
                      ports_.progress);
    return leadercore::PlannedLeaders{
        leadersFile_, runRanges_,
        leadercore::assembledEntries(
            *assembler_,
            [this](const leadercore::LeaderSlot& slot, leadercore::RandomSource& random) {
                return pickLeader(runRequest_, slot.id, slot.indexInType, slot.type, random);
            }),
        &*progress_};
}

}  // namespace kolbrin
