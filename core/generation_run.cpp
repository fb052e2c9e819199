/*
 * Carries out the dialog's two actions: generate() writes the leaders file, preview() builds one
 * leader and shows its text. Both start with validate(), which reads the dialog into the settings
 * and passes the first broken rule to refuse(). generate() then checks the tag, divides the ids
 * among land, air and sea, and hands a job to writeLeadersFile(). The settings are shared by all
 * these steps, so each relies on what the earlier ones stored there.
 */
#include "generation_run.h"

#include <algorithm>
#include <array>

#include "catalog_numbers.h"
#include "country_tag.h"
#include "dialog_run_progress.h"
#include "file_failure_text.h"
#include "leader_builder.h"
#include "leader_text.h"
#include "run_texts.h"

namespace leadercore {

namespace {

namespace full = catalog::full;

struct RefusalReport {
    Refusal refusal;
    std::uint16_t message;
    bool warningBox;
    bool countryPage;  // the country page comes to the front
};

// A refusal whose text is worked out from the input, and handed to refuse().
constexpr std::uint16_t kTextFromInput = 0;

// refuse() looks its refusal up here; one without a row would be returned with nothing shown.
constexpr std::array<RefusalReport, 6> kRefusalReports{{
    {Refusal::FirstIdAboveLast, full::kMsgFirstIdAboveLast, false, false},
    {Refusal::CountsOutOfRange, full::kMsgCountsOutOfRange, false, false},
    {Refusal::TagEmpty, full::kMsgTagEmpty, true, true},
    {Refusal::TagUnknown, full::kMsgTagUnknown, true, true},
    {Refusal::EnterCounts, full::kMsgEnterCounts, true, false},
    {Refusal::TagWritesScript, kTextFromInput, true, true},
}};

}  // namespace

// Nothing when a count is negative or the sum exceeds `room`. A sum of zero is valid, so callers
// test the optional and not the number.
std::optional<std::int64_t> runLeaderCount(const GenerationSettings& s, std::int64_t room) {
    if (s.landCount < 0 || s.airCount < 0 || s.seaCount < 0) return std::nullopt;
    // Widening the first count makes the whole sum 64-bit, so large counts cannot overflow before
    // the comparison.
    const std::int64_t count = std::int64_t{s.landCount} + s.airCount + s.seaCount;
    if (count > room) return std::nullopt;
    return count;
}

// Chinese style or any setting that brings in a given name selects code page 936; the rest use
// Windows-1252.
CodePage codePageForRun(const GenerationSettings& settings) {
    const bool givenNamePart = settings.givenNameChecked == 1 ||
                               settings.nameMode == kGivenAndSurname ||
                               settings.nameMode == kGivenNameOnly;
    return settings.nameStyle == kStyleChinese || givenNamePart ? CodePage::Cp936
                                                                : CodePage::Windows1252;
}

// The callback given to random_ holds `this`, so the object must stay where it was built.
GenerationRun::GenerationRun(MainDialogOps dialog, const StringCatalog& catalog,
                             RandomService& random, CodePage& codePageInForce,
                             std::filesystem::path leadersFile)
    : dialog_(dialog),
      catalog_(catalog),
      random_(random, [this] { report(full::kMsgRandomFailed); }),
      codePageInForce_(codePageInForce),
      leadersFile_(std::move(leadersFile)) {}

void GenerationRun::report(std::uint16_t message) {
    dialog_.outputText = catalog_.text(message);
    load();
    dialog_.prompter.warning(dialog_.outputText);
}

// Unlike report(), this first hides the progress display, as the run it belonged to has ended.
void GenerationRun::reportFailure(const std::u16string& text) {
    dialog_.progress.setProgressShown(false);
    dialog_.outputText = text;
    load();
    dialog_.prompter.warning(text);
}

// Gives the refusal back unchanged, so that a check can report and return in one statement.
Refusal GenerationRun::refuse(Refusal refusal, std::u16string_view text) {
    for (const RefusalReport& r : kRefusalReports) {
        if (r.refusal != refusal) continue;
        const std::u16string shown =
            r.message != kTextFromInput ? catalog_.text(r.message) : std::u16string(text);
        dialog_.outputText = shown;
        load();
        if (r.countryPage) dialog_.pages.showCountryPage();
        if (r.warningBox) dialog_.prompter.warning(shown);
    }
    return refusal;
}

Refusal GenerationRun::validate() {
    dialog_.pages.gatherSettings();
    dialog_.exchange.readAll();  // a count box without a number keeps its member
    GenerationSettings& s = dialog_.settings;

    // One past the last id used: first id 100 with counts 2, 1 and 0 gives 103, for ids 100 to
    // 102.
    const std::int64_t last = std::int64_t{s.firstId} + s.landCount + s.airCount + s.seaCount;
    s.lastId = static_cast<std::int32_t>(last);
    // True only when the counts add up to less than zero. A negative count hidden by larger ones,
    // such as -1, 5 and 0, passes here and is refused by runLeaderCount() in the next step.
    if (last < s.firstId) return refuse(Refusal::FirstIdAboveLast);
    if (!runLeaderCount(s, lastIdLimit_ - s.firstId)) return refuse(Refusal::CountsOutOfRange);
    if (s.countryTag.empty()) return refuse(Refusal::TagEmpty);
    if (s.allowCustomCountry == 0 &&
        !isKnownCountryTag(catalog_, s.countryTag, full::kCountryTagFirst, full::kCountryTagLast))
        return refuse(Refusal::TagUnknown);
    if (s.byIdRange == 1) return refuse(Refusal::EnterCounts);
    return Refusal::None;
}

RunResult GenerationRun::refusedRun(Refusal refusal) {
    dialog_.outputText = catalog_.text(full::kMsgDataFormatError);
    return {RunOutcome::Refused, refusal, {}};
}

RunResult GenerationRun::generate(std::int32_t firstId) {
    GenerationSettings& s = dialog_.settings;
    s.firstId = firstId;
    // Set before validate(), which measures the counts against it. It is the first id not allowed,
    // hence the + 1 on the highest id.
    lastIdLimit_ = std::min(firstId + kRunRoom, kHighestLeaderId + 1);
    if (const Refusal refusal = validate(); refusal != Refusal::None) return refusedRun(refusal);
    // validate() saw the tag as entered; this second check can still find it empty or refuse a
    // character in it.
    CheckedTag checked = checkTagForRun(s.countryTag);
    if (checked.verdict == TagVerdict::Empty) return refusedRun(refuse(Refusal::TagEmpty));
    if (checked.verdict == TagVerdict::WritesScript)
        return refusedRun(refuse(Refusal::TagWritesScript, tagWritesScriptText(checked.character)));
    // The checked form replaces the entered one before the builder is given the settings.
    s.countryTag = std::move(checked.tag);
    dialog_.outputText.clear();

    const CodePage page = codePageForRun(s);
    const std::array<TypeRange, 3> ranges =
        consecutiveTypeRanges(s.firstId, s.landCount, s.airCount, s.seaCount);
    const LeaderBuilder builder(s, catalog_, [this](std::uint16_t m) { report(m); });
    // The job's function refers to `builder`, which must therefore live until writeLeadersFile()
    // returns.
    const LeadersFileJob job{
        leadersFile_,
        ranges,
        page,
        [&builder](LeaderRecord& record, const LeaderSlot& slot, RandomSource& random) {
            // Clears whatever an earlier slot may have left in the record.
            record.reset();
            builder.build(record, slot.id, slot.type, random);
        },
        blockWorkersForThisMachine(),
        mayReplace_};
    DialogRunProgress progress({s.firstId, s.lastId, dialog_.outputText, dialog_.exchange},
                               dialog_.progress);
    const LeadersWriteOutcome written = writeLeadersFile(job, random_, progress);

    // Returns before codePageInForce_ is set: when no file could be created, the code page of the
    // earlier state stays in force. Later failures do change it.
    if (written.outcome == RunOutcome::CannotCreate) {
        load();
        dialog_.prompter.warning(unwrittenRunText(
            written, catalog_.text(full::kMsgFileCreateFailed), leadersFile_, page));
        return {written.outcome, Refusal::None, written.failure.systemText};
    }
    codePageInForce_ = page;
    if (written.outcome != RunOutcome::Completed) {
        reportFailure(unwrittenRunText(written, {}, leadersFile_, page));
        return {written.outcome, Refusal::None, written.failure.systemText};
    }

    dialog_.outputText = kStatusDone;
    load();
    return {};
}

// Builds one land leader with id 0, whatever the counts are, and writes no file. The checks are
// those of validate(), so a refused input gives no preview.
RunResult GenerationRun::preview() {
    if (const Refusal refusal = validate(); refusal != Refusal::None) return refusedRun(refusal);
    LeaderRecord record;
    const LeaderBuilder builder(dialog_.settings, catalog_, [this](std::uint16_t m) { report(m); });
    builder.build(record, 0, kLand, random_);
    // Emptied first, because appendPreviewText() adds to the text it is given.
    dialog_.outputText.clear();
    appendPreviewText(record, dialog_.outputText);
    load();
    dialog_.exchange.readAll();
    return {};
}

}  // namespace leadercore
