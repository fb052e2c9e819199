#pragma once
// Generate and Preview as Marvex shows them. The run session runs Generate (the placing
// among the mod folders' IDs, the full generator's plan, the write); this presenter reads
// the dialog into the snapshot and makes the request from it once, shows a refusal in the
// pane, on the country page and in a box in the program's order, follows the run in the
// pane and on the bar, and words the outcome from the catalog and the window texts it is
// handed.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "code_pages/code_page.h"
#include "main_dialog_ops.h"
#include "random/random_source.h"
#include "records/string_catalog.h"
#include "runs/full_run_planner.h"
#include "runs/generation_settings.h"
#include "runs/leaders_file_writer.h"
#include "runs/run_plan.h"
#include "runs/run_session.h"
#include "runview/dialog_run_progress.h"
#include "runview/run_texts.h"

namespace marvex {

struct RunResult {
    leadercore::RunOutcome outcome = leadercore::RunOutcome::Completed;
    leadercore::Refusal refusal = leadercore::Refusal::None;  // set when outcome is Refused
};

class GenerationPresenter final : private leadercore::RunSteps {
  public:
    // `codePageInForce` is the program's own: Generate sets it, later writers read it.
    GenerationPresenter(MainDialogOps dialog, const leadercore::StringCatalog& catalog,
                        const runview::RunTexts& texts, leadercore::RandomService& random,
                        leadercore::CodePage& codePageInForce, std::filesystem::path leadersFile);
    GenerationPresenter(const GenerationPresenter&) = delete;
    GenerationPresenter& operator=(const GenerationPresenter&) = delete;

    // The run's IDs follow on from `firstId`; the room of a run moves with it. Once the
    // dialog is read, the run session runs the rest with this presenter's steps: `place`
    // (when given) places the run among the IDs in use and hands the check the writer asks
    // before the replace; a run it refuses writes nothing.
    // `modTags` are the tags the listed folders define, known as the game's own.
    RunResult generate(std::int32_t firstId = leadercore::kFirstLeaderId,
                       const leadercore::PlaceRun& place = {},
                       std::vector<std::u16string> modTags = {});
    // One leader into the pane; `modTags` as for generate, read from the folders' countries
    // only.
    RunResult preview(std::vector<std::u16string> modTags = {});

  private:
    // The run's steps: the counts' span, then the plan from where the run was placed and
    // the pane and bar that follow its writing.
    std::optional<leadercore::RunSpan> askedSpan() override { return planner_->askedSpan(); }
    std::optional<leadercore::PlannedLeaders> plan(std::int32_t firstId) override;

    void load() { dialog_.exchange.writeAll(); }
    // The output text becomes what `wording` says, in the language the window speaks.
    void showInPane(runview::Wording wording) {
        dialog_.paneWording.show(dialog_.outputText, std::move(wording));
    }
    // The dialog read into the snapshot, and the request it stands for.
    leadercore::GenerationRequest readRequest();
    static bool countBelowZero(const leadercore::GenerationRequest& request);
    RunResult refusedByItsBox();
    // Refusal::None means the request is good; otherwise the report has been made.
    leadercore::Refusal validate(const leadercore::GenerationRequest& request);
    leadercore::Refusal present(const leadercore::RunRefusal& refusal);
    // The words of a refusal: the catalog's `message`, or those its marker works out.
    std::u16string refusalText(std::uint16_t message, const leadercore::RunRefusal& refusal,
                               std::int32_t firstId) const;
    RunResult refusedRun(leadercore::Refusal refusal);
    void report(std::uint16_t message);
    RunResult presentUnwritten(const leadercore::LeadersWriteOutcome& written,
                               leadercore::CodePage page);

    MainDialogOps dialog_;
    const leadercore::StringCatalog& catalog_;
    const runview::RunTexts& texts_;
    leadercore::RandomSource random_;
    leadercore::CodePage& codePageInForce_;
    std::filesystem::path leadersFile_;
    // Where validation's room ends: set by the last Generate, so that a Preview after it
    // checks against the same end.
    std::int64_t lastIdLimit_ = leadercore::kLastIdLimit;
    // The Generate being run.
    std::optional<leadercore::FullRunPlanner> planner_;
    std::optional<runview::DialogRunProgress> progress_;
    leadercore::Refusal planRefusal_ = leadercore::Refusal::None;
};

}  // namespace marvex
