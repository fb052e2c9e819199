#pragma once
// Kolbrin's own generation and its presenter: the input check, the one-trait leader,
// Preview and Generate, with their warnings in the program's order. It reads the dialog's
// CompactSettings, made into a CompactRequest once by each leader of MakeLeader and once
// by each run, reaches the dialog only through the three ports and words nothing itself:
// its texts come from the table the ports carry. So it runs the same under the window and
// under the tests. Its Generate checks the input by its own rules, then hands the run to
// the run session with its own steps: the ranges from the placed first ID and the one-trait
// leaders as the entries.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "compact_request.h"
#include "compact_settings.h"
#include "random/random_source.h"
#include "records/catalog_numbers.h"
#include "records/entry_assembler.h"
#include "records/leader_pick.h"
#include "records/leader_record.h"
#include "records/string_catalog.h"
#include "runs/leaders_file_writer.h"
#include "runs/run_session.h"
#include "runview/dialog_run_progress.h"
#include "runview/pane_wording.h"
#include "runview/run_ports.h"
#include "runview/run_texts.h"

namespace kolbrin {

using leadercore::RunOutcome;
using runview::ProgressView;
using runview::ValueExchange;
using runview::WarningPrompter;

struct CompactDialogPorts {
    ValueExchange& exchange;
    WarningPrompter& prompter;
    ProgressView& progress;
    // What the dialog shows, in the language it speaks.
    const runview::RunTexts& texts = runview::chineseRunTexts();
};

class CompactGeneration final : private leadercore::RunSteps {
  public:
    // `leadersFile` is Leaders.txt in the working folder; tests pass a folder of their own.
    CompactGeneration(CompactSettings& settings, CompactDialogPorts ports,
                      const leadercore::StringCatalog& catalog, leadercore::RandomService& random,
                      std::filesystem::path leadersFile);
    CompactGeneration(const CompactGeneration&) = delete;
    CompactGeneration& operator=(const CompactGeneration&) = delete;

    // True means the input is bad; its warning has then been shown.
    bool CheckInput();
    // Fills a fresh compact record (see compactRecord) for ID firstId + offset.
    void MakeLeader(leadercore::LeaderRecord& record, std::int32_t offset, std::int32_t type);

    // Button 1024: one leader of selectedType into the pane. False when refused. `modTags` as
    // for Generate, read from the folders' countries only.
    bool Preview(std::vector<std::u16string> modTags = {});
    // Button 1000: every land, air and sea leader into Leaders.txt, their IDs from `firstId` on.
    // Once the input passed, the run session runs the rest with Kolbrin's steps: `place`
    // (when given) places the run among the IDs in use and hands the check the writer asks
    // before the replace; a run it refuses writes nothing.
    // `modTags` are the tags the listed folders define, known as the game's own.
    RunOutcome Generate(std::int32_t firstId = kFirstLeaderId,
                        const leadercore::PlaceRun& place = {},
                        std::vector<std::u16string> modTags = {});

    // How the pane's text was worded, so that a switch of language words it again.
    runview::PaneWording& paneWording() { return paneWording_; }

  private:
    // The run's steps, once the input passed: the whole run's span, then the ranges from
    // where it was placed and the entries of its leaders.
    std::optional<leadercore::RunSpan> askedSpan() override;
    std::optional<leadercore::PlannedLeaders> plan(std::int32_t firstId) override;

    const runview::CompactMessages& messages() const { return ports_.texts.compact; }
    // MakeLeader's draws for a leader whose ID is already known, from the request made of
    // the settings and the random source it is handed.
    leadercore::LeaderPick pickLeader(const CompactRequest& request, std::int32_t id,
                                      std::int64_t offset, std::int32_t type,
                                      leadercore::RandomSource& random) const;
    // Clears the pane's success of an earlier run when this one is refused.
    void withdrawSuccess();

    CompactSettings& settings_;
    CompactDialogPorts ports_;
    const leadercore::StringCatalog& catalog_;
    leadercore::RandomSource random_;
    std::filesystem::path leadersFile_;
    runview::PaneWording paneWording_;
    // The Generate being run.
    std::int64_t runTotal_ = 0;
    CompactRequest runRequest_;
    std::array<leadercore::TypeRange, 3> runRanges_{};
    std::optional<leadercore::EntryAssembler> assembler_;
    std::optional<runview::DialogRunProgress> progress_;
    // While a Generate checks its input: the tags the listed folders define.
    std::vector<std::u16string> modTags_;
};

// A fresh record of the compact form: the defaults of every leader record, and in place of the
// trait list exactly one key, "old_guard" until MakeLeader draws it.
leadercore::LeaderRecord compactRecord();
// The same for a record that is used again, keeping its storage.
void resetCompactRecord(leadercore::LeaderRecord& record);

}  // namespace kolbrin
