/*
 * Holds the state of one full run between its steps: askedSpan turns the counts into a span of
 * IDs, plan fixes the first ID and builds the entries, and leaders bundles both for writing. Each
 * planning replaces the result of the one before.
 */
#include "runs/full_run_planner.h"

#include <utility>

namespace leadercore {

FullRunPlanner::FullRunPlanner(const GenerationRequest& request, const StringCatalog& catalog,
                               LeaderBuilder::MessageReport report)
    : request_(request), catalog_(catalog), report_(std::move(report)) {}

std::optional<RunSpan> FullRunPlanner::askedSpan() const {
    if (const std::optional<std::int64_t> count = runLeaderCount(request_, kRunRoom))
        return RunSpan{0, *count};
    return std::nullopt;
}

const PlannedRun& FullRunPlanner::plan(std::int32_t firstId) {
    // The old entries read the plan stored in planned_, so they go before it is overwritten. After
    // a refusal they stay absent.
    entries_.reset();
    request_.firstId = firstId;
    planned_ = planRun(request_, catalog_);
    if (planned_.plan) entries_.emplace(*planned_.plan, catalog_, report_);
    return planned_;
}

PlannedLeaders FullRunPlanner::leaders(const std::filesystem::path& file,
                                       LeadersRunProgress& progress) const {
    // Needs a planning that passed, as neither optional is checked. The append function refers
    // back to entries_, so it is good only until the next planning.
    return {file, planned_.plan->ranges, entries_->append(), &progress};
}

}  // namespace leadercore
