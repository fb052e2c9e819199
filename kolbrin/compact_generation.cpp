#include "compact_generation.h"

#include <array>
#include <string>

#include "atomic_file.h"
#include "catalog_numbers.h"
#include "code_page.h"
#include "compact_messages.h"
#include "generation_run.h"
#include "leader_text.h"
#include "utf.h"

namespace kolbrin {

namespace {

namespace compact = catalog::compact;
using leadercore::LeaderRecord;

// Out-of-range numbers stay in the settings after their warning, so sums can
// leave the 32-bit range. The program did its ID arithmetic in 32-bit integers that wrap;
// C++20 converts to int32 modulo 2^32, which gives the same values without overflow.
std::int32_t wrapped(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

// The scaled draw for any k the settings can hold, including the 10 - skillLevel of a
// level left out of range.
std::int64_t scaledDraw64(std::uint32_t u, std::int64_t k) {
    return static_cast<std::int64_t>(leadercore::uniformFraction(u) * static_cast<double>(k));
}

struct StylePools {
    catalog::PoolBounds given;
    catalog::PoolBounds surname;
};

// Index = nameStyle - 1. The Swedish catalog has no given names: both parts are surnames.
constexpr std::array<StylePools, 5> kStylePools{{
    {catalog::kEnglishGivenNames, catalog::kEnglishSurnames},
    {catalog::kGermanGivenNames, catalog::kGermanSurnames},
    {catalog::kFrenchGivenNames, catalog::kFrenchSurnames},
    {catalog::kRussianGivenNames, catalog::kRussianSurnames},
    {catalog::kSwedishSurnames, catalog::kSwedishSurnames},
}};

bool sameTagIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (leadercore::upperCase(a[i]) != leadercore::upperCase(b[i])) return false;
    return true;
}

struct TypeRun {
    std::int32_t type;
    std::int32_t CompactSettings::*count;
    std::u16string_view status;
};

constexpr std::array<TypeRun, 3> kTypeRuns{{
    {leadercore::kLand, &CompactSettings::landCount, leadercore::kStatusLand},
    {leadercore::kAir, &CompactSettings::airCount, leadercore::kStatusAir},
    {leadercore::kSea, &CompactSettings::seaCount, leadercore::kStatusSea},
}};

constexpr char16_t kLatin1Last = 0x00FF;
constexpr std::u16string_view kInitialTrait = u"old_guard";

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

std::u16string unrepresentableTagWarning(char16_t character) {
    return u"国家代码含有字符" + leadercore::describeCharacter(character) +
           u"，Leaders.txt 所用的 ISO 8859-1 编码无法表示它。未生成任何将领，原文件保持不变。";
}

CompactGeneration::CompactGeneration(CompactSettings& settings, CompactDialogPorts ports,
                                     const leadercore::StringCatalog& catalog,
                                     leadercore::RandomService& random,
                                     std::filesystem::path leadersFile)
    : settings_(settings),
      ports_(ports),
      catalog_(catalog),
      random_(random, [this] { ports_.prompter.warning(messages::kRandomFailed); }),
      leadersFile_(std::move(leadersFile)) {}

std::u16string_view CompactGeneration::poolName(std::uint32_t u, catalog::PoolBounds pool) const {
    const std::u16string_view* name =
        catalog_.find(static_cast<std::uint16_t>(leadercore::poolDraw(u, pool.begin, pool.end)));
    return name ? *name : std::u16string_view{};
}

bool CompactGeneration::CheckInput() {
    ports_.exchange.readAll();  // a failed exchange does not stop the check
    CompactSettings& s = settings_;
    s.lastId = wrapped(std::int64_t{s.firstId} + s.landCount + s.airCount + s.seaCount);
    if (s.firstId > s.lastId) {
        ports_.prompter.warning(messages::kFirstIdAboveLast);
        return true;
    }
    if (s.countryTag.empty()) {
        ports_.prompter.warning(messages::kTagEmpty);
        return true;
    }
    if (s.requireKnownTag != 1) return false;
    // The header "TAG" at 10000 is compared too, so the tag TAG passes.
    for (std::uint16_t n = compact::kCountryTagHeader; n <= compact::kCountryTagLast; ++n) {
        const std::u16string_view* tag = catalog_.find(n);
        if (tag && sameTagIgnoringCase(*tag, s.countryTag)) return false;
    }
    ports_.prompter.warning(messages::kTagUnknown);
    return true;
}

void CompactGeneration::MakeLeader(LeaderRecord& record, std::int32_t offset, std::int32_t type) {
    const CompactSettings& s = settings_;
    record.id = wrapped(std::int64_t{s.firstId} + offset);
    record.country.assign(s.countryTag);
    record.loyalty = 1.0;
    record.picture =
        s.samePortrait == 1 ? s.pictureBase : wrapped(std::int64_t{s.pictureBase} + offset);

    // U1 and U2 are taken even without a style, so every leader takes exactly five values.
    const std::uint32_t u1 = random_.draw();
    const std::uint32_t u2 = random_.draw();
    std::u16string_view given;
    std::u16string_view surname;
    if (s.nameStyle >= 1 && s.nameStyle <= static_cast<std::int32_t>(kStylePools.size())) {
        const StylePools& pools = kStylePools[static_cast<std::size_t>(s.nameStyle - 1)];
        given = poolName(u1, pools.given);
        surname = poolName(u2, pools.surname);
    }
    if (s.surnameOnly == 1) {
        record.name.assign(surname);
    } else {
        record.name.assign(given);
        record.name += u' ';
        record.name += surname;
    }

    // A type outside land/air/sea finds no type word and keeps the record's "land".
    const std::int64_t typeWord = std::int64_t{catalog::kTypeWordBase} + type;
    if (typeWord >= 0 && typeWord <= 0xFFFF)
        if (const std::u16string_view* word = catalog_.find(static_cast<std::uint16_t>(typeWord)))
            record.type = *word;

    const std::uint32_t u3 = random_.draw();
    record.skill = wrapped(scaledDraw64(u3, s.skillLevel));
    const std::uint32_t u4 = random_.draw();
    record.max_skill = wrapped(s.skillLevel + scaledDraw64(u4, 10 - std::int64_t{s.skillLevel}));

    if (s.skillBeforeName == 1) {
        const std::string digits = std::to_string(record.max_skill);
        record.name.insert(record.name.begin(), digits.begin(), digits.end());
    }

    const std::uint32_t u5 = random_.draw();
    std::int64_t traitNumber = 0;
    switch (type) {
        case leadercore::kLand: {
            const std::int64_t n =
                s.ftmCompatible == 1 ? compact::kLandTraitCountFtm : compact::kLandTraitCount;
            traitNumber = s.noOldGuard == 1
                              ? compact::kLandTraitsFirst + 1 + scaledDraw64(u5, n - 1)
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
            break;  // no pool: the trait stays as it was
    }
    if (traitNumber != 0 && !record.traits.empty())
        if (const std::u16string_view* key = catalog_.find(static_cast<std::uint16_t>(traitNumber)))
            record.traits.front() = *key;
}

bool CompactGeneration::Preview() {
    if (CheckInput()) {
        ports_.prompter.warning(messages::kPreviewRefused);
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

RunOutcome CompactGeneration::Generate() {
    CompactSettings& s = settings_;
    s.firstId = kFirstLeaderId;
    if (CheckInput()) {
        ports_.prompter.warning(messages::kGenerateRefused);
        return RunOutcome::Refused;
    }
    ports_.exchange.readAll();
    s.countryTag = leadercore::trimCountryTag(s.countryTag);
    s.outputText.clear();

    // Every other text of an entry comes from the catalog and fits ISO 8859-1; only a typed
    // tag can hold a character it lacks. Refuse before the file is touched.
    for (char16_t c : s.countryTag) {
        if (leadercore::upperCase(c) > kLatin1Last) {
            ports_.prompter.warning(unrepresentableTagWarning(c));
            return RunOutcome::Unrepresentable;
        }
    }

    leadercore::AtomicFileWriter file(leadersFile_);
    if (!file.open()) {
        ports_.prompter.warning(messages::kFileCreateFailed);
        return RunOutcome::CannotCreate;
    }
    // No locale is selected: each character up to U+00FF is the byte of the same value.
    leadercore::CodePageEncoder encoder(leadercore::CodePage::Latin1);
    LeaderRecord record;
    auto writeFailed = [&] {
        const std::string error = file.error();
        file.discard();
        ports_.prompter.warning(leadercore::leadersWriteFailedText(error));
        return RunOutcome::WriteFailed;
    };

    for (const TypeRun& run : kTypeRuns) {
        if (run.type != leadercore::kLand) s.firstId = wrapped(std::int64_t{s.lastId} + 1);
        s.lastId = wrapped(std::int64_t{s.firstId} + s.*run.count - 1);
        s.outputText = run.status;
        ports_.progress.setProgressRange(s.firstId, s.lastId);
        ports_.progress.setProgressPosition(s.firstId);
        ports_.exchange.writeAll();

        const std::int64_t count = std::int64_t{s.lastId} - s.firstId + 1;
        for (std::int64_t i = 0; i < count; ++i) {
            resetCompactRecord(record);
            MakeLeader(record, static_cast<std::int32_t>(i), run.type);
            char16_t unrepresentable = 0;
            // Unreachable after the tag check; kept as the last guard.
            if (!leadercore::appendEncodedEntry(record, encoder, file.buffer(), &unrepresentable)) {
                file.discard();
                ports_.prompter.warning(unrepresentableTagWarning(unrepresentable));
                return RunOutcome::Unrepresentable;
            }
            if (!file.flushIfFull()) return writeFailed();
            ports_.progress.setProgressPosition(wrapped(s.firstId + i));
        }
    }
    if (!file.commit()) return writeFailed();
    s.outputText = leadercore::kStatusDone;
    ports_.exchange.writeAll();
    return RunOutcome::Completed;
}

}  // namespace kolbrin
