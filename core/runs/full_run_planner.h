#pragma once
// The full generator's own steps of a run, leadergen's and Marvex's alike: the IDs its
// counts ask for, and once the range is placed, the plan from the first ID it was placed at
// and the entries its builder picks. Each program words the plan's refusal and follows
// the writing its own way, so it hands these to the run session through steps of its own.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "records/leader_builder.h"
#include "records/string_catalog.h"
#include "runs/generation_request.h"
#include "runs/generation_run.h"
#include "runs/run_plan.h"
#include "runs/run_steps.h"

namespace leadercore {

class FullRunPlanner {
  public:
    FullRunPlanner(const GenerationRequest& request, const StringCatalog& catalog,
                   LeaderBuilder::MessageReport report);
    FullRunPlanner(const FullRunPlanner&) = delete;
    FullRunPlanner& operator=(const FullRunPlanner&) = delete;

    // The IDs the counts ask for; none for counts the plan refuses.
    std::optional<RunSpan> askedSpan() const;
    // Plans the run from `firstId` on; the result stays until the next planning.
    const PlannedRun& plan(std::int32_t firstId);
    const PlannedRun& planned() const { return planned_; }
    // The request as last planned, its first ID the placed one.
    const GenerationRequest& request() const { return request_; }
    // The leaders of the plan that passed, into `file`, followed by `progress`.
    PlannedLeaders leaders(const std::filesystem::path& file, LeadersRunProgress& progress) const;

  private:
    GenerationRequest request_;
    const StringCatalog& catalog_;
    LeaderBuilder::MessageReport report_;
    PlannedRun planned_;
    std::optional<FullRunEntries> entries_;  // reads planned_'s plan
};

}  // namespace leadercore
