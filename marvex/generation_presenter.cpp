/*
 * Takes a run or a preview from the dialog's controls to its result and words each refusal or
 * failure for the pane and, where called for, a warning box. Both paths read the controls first,
 * stop at a count below zero and then have the request checked. A run passes this object to
 * runLeaders, which comes back to plan() for the check, the leaders and the progress; generate
 * must therefore set up the planner first. Texts gather in dialog_.outputText and are loaded into
 * the controls from there.
 */
#include "generation_presenter.h"

#include <array>

#include "records/catalog_numbers.h"
#include "runs/generation_run.h"

namespace marvex {

using leadercore::Refusal;
using leadercore::RunOutcome;

namespace {

namespace full = catalog::full;

struct RefusalReport {
    Refusal refusal;
    std::uint16_t message;
    bool warningBox;
    bool countryPage;  // the country page comes to the front
};

// A refusal whose text is worked out from the input, one of the window texts, and the
// counts past the run's room (worked out from them).
constexpr std::uint16_t kTextFromInput = 0;
// These markers share the message field with catalog numbers and are tested first by refusalText,
// so a catalog text numbered 0, 1 or 2 could not be shown through the table.
constexpr std::uint16_t kWindowText = 1;
constexpr std::uint16_t kRoomText = 2;

// Searched by refusal, so the order of rows is free. Refusal::None has no row, which is how a
// passed check shows nothing.
constexpr std::array<RefusalReport, 7> kRefusalReports{{
    {Refusal::TotalBelowZero, full::kMsgFirstIdAboveLast, false, false},
    {Refusal::CountsOutOfRange, kRoomText, false, false},
    {Refusal::TagEmpty, full::kMsgTagEmpty, true, true},
    {Refusal::TagUnknown, full::kMsgTagUnknown, true, true},
    {Refusal::EnterCounts, full::kMsgEnterCounts, true, false},
    {Refusal::TagWritesScript, kTextFromInput, true, true},
    {Refusal::NothingToGenerate, kWindowText, true, false},
}};

}  // namespace

// The failure callback of random_ captures this, so a copied or moved presenter would report
// through the old object.
GenerationPresenter::GenerationPresenter(MainDialogOps dialog,
                                         const leadercore::StringCatalog& catalog,
                                         const runview::RunTexts& texts,
                                         leadercore::RandomService& random,
                                         leadercore::CodePage& codePageInForce,
                                         std::filesystem::path leadersFile)
    : dialog_(dialog),
      catalog_(catalog),
      texts_(texts),
      random_(random, [this] { report(full::kMsgRandomFailed); }),
      codePageInForce_(codePageInForce),
      leadersFile_(std::move(leadersFile)) {}

void GenerationPresenter::report(std::uint16_t message) {
    showInPane([this, message] { return catalog_.text(message); });
    load();
    dialog_.prompter.warning(dialog_.outputText);
}

// A count box below zero has had its own range warning from the dialog's exchange, with the
// focus on it: the run says nothing more, and no earlier run's words stay in the pane.
bool GenerationPresenter::countBelowZero(const leadercore::GenerationRequest& request) {
    return request.landCount < 0 || request.airCount < 0 || request.seaCount < 0;
}

// Refusal::None goes with the refused outcome because no check of the request has run yet.
RunResult GenerationPresenter::refusedByItsBox() {
    dialog_.outputText.clear();
    load();
    return {RunOutcome::Refused, Refusal::None};
}

leadercore::GenerationRequest GenerationPresenter::readRequest() {
    dialog_.pages.gatherSettings();
    dialog_.exchange.readAll();  // a count box without a number keeps its member
    return leadercore::generationRequest(dialog_.settings);
}

std::u16string GenerationPresenter::refusalText(std::uint16_t message,
                                                const leadercore::RunRefusal& refusal,
                                                std::int32_t firstId) const {
    switch (message) {
        case kTextFromInput:
            return runview::tagWritesScriptText(texts_, refusal.character, leadersFile_);
        case kWindowText:
            return std::u16string(texts_.nothingToGenerate);
        case kRoomText:
            return runview::countsPastRoomText(texts_, refusal.total, refusal.room, firstId);
        default:
            return catalog_.text(message);
    }
}

// Hands back the check it was given, so callers can present and test in one step; a passed check
// comes through as Refusal::None.
Refusal GenerationPresenter::present(const leadercore::RunRefusal& refusal) {
    for (const RefusalReport& r : kRefusalReports) {
        if (r.refusal != refusal.check) continue;
        // The refusal and the first id are captured by value, so the text keeps the numbers of
        // this run even if the settings change afterwards.
        showInPane([this, message = r.message, refusal, firstId = dialog_.settings.firstId] {
            return refusalText(message, refusal, firstId);
        });
        // Copied before the load and the page change, so the box shows the refusal's words
        // whatever those steps do to outputText.
        const std::u16string shown = dialog_.outputText;
        load();
        if (r.countryPage) dialog_.pages.showCountryPage();
        if (r.warningBox) dialog_.prompter.warning(shown);
    }
    return refusal.check;
}

// The last id is stored even when the check refuses.
Refusal GenerationPresenter::validate(const leadercore::GenerationRequest& request) {
    const leadercore::RunCheck check = leadercore::checkRunRequest(request, catalog_, lastIdLimit_);
    dialog_.settings.lastId = check.lastId;
    return present(check.refusal);
}

RunResult GenerationPresenter::refusedRun(Refusal refusal) {
    showInPane([this] { return catalog_.text(full::kMsgDataFormatError); });
    return {RunOutcome::Refused, refusal};
}

RunResult GenerationPresenter::generate(std::int32_t firstId, const leadercore::PlaceRun& place,
                                        std::vector<std::u16string> modTags) {
    dialog_.settings.firstId = firstId;
    leadercore::GenerationRequest request = readRequest();
    if (countBelowZero(request)) return refusedByItsBox();
    request.modTags = std::move(modTags);
    planner_.emplace(std::move(request), catalog_, [this](std::uint16_t m) { report(m); });
    // Cleared for each run, because it later tells two empty results apart: still None means the
    // placing refused and has reported it, anything else means plan() refused. A value left from
    // an earlier run would make the first look like the second.
    planRefusal_ = Refusal::None;
    const std::optional<leadercore::LeadersWriteOutcome> written =
        leadercore::runLeaders(firstId, place, *this, random_);
    if (!written) {
        // A placing that refused the run has shown its own report.
        if (planRefusal_ == Refusal::None) return {RunOutcome::Refused, Refusal::None};
        return refusedRun(planRefusal_);
    }
    // The plan is read without a test because a run with a write outcome has passed plan(). Its
    // code page comes into force once the file has been created, even if writing then fails; only
    // CannotCreate leaves the earlier one standing.
    const leadercore::CodePage page = planner_->planned().plan->codePage;
    if (written->outcome != RunOutcome::CannotCreate) codePageInForce_ = page;
    if (written->outcome != RunOutcome::Completed) return presentUnwritten(*written, page);

    showInPane([this] { return std::u16string(texts_.statusDone); });
    load();
    return {};
}

// Works from the id it is handed, not the one generate stored: the settings, the limit and the
// last id all follow it. Without a plan it shows the reason, keeps it in planRefusal_ for generate
// and returns nothing.
std::optional<leadercore::PlannedLeaders> GenerationPresenter::plan(std::int32_t firstId) {
    leadercore::GenerationSettings& s = dialog_.settings;
    s.firstId = firstId;
    lastIdLimit_ = leadercore::lastIdLimitFrom(s.firstId);
    const leadercore::PlannedRun& planned = planner_->plan(s.firstId);
    s.lastId = planned.check.lastId;
    if (!planned.plan) {
        planRefusal_ = present(planned.check.refusal);
        return std::nullopt;
    }
    // The settings take over the tag of the plan's request, so they name the one the run uses.
    s.countryTag = planned.plan->request.countryTag;
    dialog_.outputText.clear();
    // Starts after the pane text is cleared, since the progress is given that same text. Being a
    // member, it outlives this call.
    progress_.emplace(texts_,
                      runview::RunPane{s.firstId, s.lastId, dialog_.outputText, dialog_.exchange},
                      dialog_.progress);
    return planner_->leaders(leadersFile_, *progress_);
}

// A file that could not be created leaves the pane empty and names itself in a box headed
// by the catalog's message; a run that failed later hides the bar and shows its report in
// the pane and in a box.
RunResult GenerationPresenter::presentUnwritten(const leadercore::LeadersWriteOutcome& written,
                                                leadercore::CodePage page) {
    if (written.outcome == RunOutcome::CannotCreate) {
        load();
        dialog_.prompter.warning(runview::unwrittenRunText(
            texts_, written, catalog_.text(full::kMsgFileCreateFailed), leadersFile_, page));
        return {written.outcome, Refusal::None};
    }
    dialog_.progress.setProgressShown(false);
    // Here written refers to a local of generate; the capture copies it, so the function stays
    // valid after that local is gone.
    showInPane([this, written, page] {
        return runview::unwrittenRunText(texts_, written, {}, leadersFile_, page);
    });
    load();
    dialog_.prompter.warning(dialog_.outputText);
    return {written.outcome, Refusal::None};
}

// Takes the first id from the settings as they stand, passes no file path on and leaves the code
// page in force alone.
RunResult GenerationPresenter::preview(std::vector<std::u16string> modTags) {
    leadercore::GenerationRequest request = readRequest();
    if (countBelowZero(request)) return refusedByItsBox();
    request.modTags = std::move(modTags);
    if (const Refusal refusal = validate(request); refusal != Refusal::None)
        return refusedRun(refusal);
    // Built in a local first, because a report made on the way writes outputText itself; the
    // finished text then replaces it.
    const std::u16string text =
        leadercore::previewText(request, catalog_, random_, [this](std::uint16_t m) { report(m); });
    dialog_.outputText = text;
    load();
    dialog_.exchange.readAll();
    return {};
}

}  // namespace marvex
