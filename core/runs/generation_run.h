#pragma once
// The full generator's leaders, written or previewed from a plan (run_plan.h). Nothing here
// shows anything: progress goes to the port the caller hands in, and the outcome carries
// the file's reason for the caller to word.
#include <filesystem>
#include <functional>
#include <string>

#include "random/random_source.h"
#include "records/entry_assembler.h"
#include "records/leader_builder.h"
#include "records/string_catalog.h"
#include "runs/leaders_file_writer.h"
#include "runs/run_plan.h"

namespace leadercore {

// The entries of a plan's leaders: its builder's picks, assembled from the catalog's bytes
// in the plan's code page. It reads the plan, which must stay where it is.
class FullRunEntries {
  public:
    FullRunEntries(const RunPlan& plan, const StringCatalog& catalog,
                   const LeaderBuilder::MessageReport& report);
    FullRunEntries(const FullRunEntries&) = delete;
    FullRunEntries& operator=(const FullRunEntries&) = delete;

    AppendEntries append() const;

  private:
    LeaderBuilder builder_;
    EntryAssembler assembler_;
};

// Every leader of the plan's ranges, built from its request, into `file`, which is
// replaced only when every entry was written and `mayReplace` (when given) lets it (see
// LeadersFileJob::mayReplace); `crew`, when given, fills the blocks (LeadersFileJob::crew),
// and `batch`, when given, shares its memory with the batch's other files.
LeadersWriteOutcome writeRun(const RunPlan& plan, const StringCatalog& catalog,
                             RandomSource& random, LeadersRunProgress& progress,
                             const std::filesystem::path& file,
                             const LeaderBuilder::MessageReport& report,
                             std::function<FileFailure()> mayReplace = {},
                             BlockCrew* crew = nullptr, FileBatch* batch = nullptr);

// Preview's leader: one land leader with ID 0, in its preview form.
std::u16string previewText(const GenerationRequest& request, const StringCatalog& catalog,
                           RandomSource& random, const LeaderBuilder::MessageReport& report);

}  // namespace leadercore
