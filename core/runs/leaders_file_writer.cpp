#include "runs/leaders_file_writer.h"

#include <limits>
#include <optional>

#include "files/durable_file.h"
#include "runs/leader_blocks.h"

namespace leadercore {

namespace {

LeadersWriteOutcome fileFailure(RunOutcome outcome, const DurableFile& file) {
    LeadersWriteOutcome failed;
    failed.outcome = outcome;
    failed.failure = file.failure();
    return failed;
}

}  // namespace

std::array<TypeRange, 3> consecutiveTypeRanges(std::int32_t firstId, std::int32_t landCount,
                                               std::int32_t airCount, std::int32_t seaCount) {
    std::array<TypeRange, 3> ranges{{{kLand, 0, 0}, {kAir, 0, 0}, {kSea, 0, 0}}};
    const std::int32_t counts[] = {landCount, airCount, seaCount};
    std::int32_t next = firstId;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        // C++20 converts to int32 modulo 2^32: the wrap without an overflow.
        ranges[i].first = next;
        ranges[i].last = static_cast<std::int32_t>(std::int64_t{next} + counts[i] - 1);
        // After a range that ends on the highest ID, `next` has wrapped to the lowest, below
        // which no last ID lies: an empty type stays empty at the top instead of spanning
        // every 32-bit ID.
        if (counts[i] == 0 && next == std::numeric_limits<std::int32_t>::min()) {
            ranges[i].first = std::numeric_limits<std::int32_t>::max();
            ranges[i].last = ranges[i].first - 1;
        }
        next = static_cast<std::int32_t>(std::int64_t{ranges[i].last} + 1);
    }
    return ranges;
}

namespace {

// Writes every block of the run into `file`, in order, and replays its leaders' progress;
// the failure or refusal that ended it early. The pipeline, and with it the crew's hold on
// the run, ends as this returns.
std::optional<LeadersWriteOutcome> writeBlocks(const LeadersFileJob& job, RandomSource& random,
                                               LeadersRunProgress& progress, DurableFile& file) {
    const LeaderBlocks blocks(job.ranges);
    const BlockFillers fillers = blockFillers(blocks, job, random);
    std::optional<BlockPipeline> pipeline;
    if (job.crew && fillers.workers > 0)
        pipeline.emplace(blocks.blocks(), *job.crew, fillers.make);
    else
        pipeline.emplace(blocks.blocks(), fillers.workers, fillers.make);

    // The caller writes each block as it comes and replays its leaders' progress, so the
    // follower hears of every leader in order and only on this thread.
    const EntryBlock* block = nullptr;
    std::int64_t unreported = 0;  // leaders of `block` whose progress is still to come
    for (const TypeRange& range : job.ranges) {
        progress.typeStarted(range);
        if (range.first > range.last) continue;
        for (std::int64_t id = range.first; id <= range.last; ++id) {
            if (unreported == 0) {
                if (!block || !block->stopped) {
                    block = pipeline->next();
                    if (!file.write(block->bytes))
                        return fileFailure(RunOutcome::WriteFailed, file);
                    unreported = block->entries;
                }
                // A block ends early only at a leader whose text the code page cannot hold.
                // The file, uncommitted, is discarded as the run returns.
                if (unreported == 0) {
                    LeadersWriteOutcome refused;
                    refused.outcome = RunOutcome::Unrepresentable;
                    refused.leaderId = static_cast<std::int32_t>(id);
                    refused.character = block->unrepresentable;
                    return refused;
                }
            }
            --unreported;
            progress.leaderWritten(static_cast<std::int32_t>(id));
        }
        progress.typeFinished(range);
    }
    return std::nullopt;
}

}  // namespace

LeadersWriteOutcome writeLeadersFile(const LeadersFileJob& job, RandomSource& random,
                                     LeadersRunProgress& progress) {
    const std::unique_ptr<DurableFile> durable = durableFileFor(job.file, job.batch);
    DurableFile& file = *durable;
    if (!file.open()) return fileFailure(RunOutcome::CannotCreate, file);
    if (std::optional<LeadersWriteOutcome> ended = writeBlocks(job, random, progress, file))
        return *ended;
    if (!file.commit(job.mayReplace)) return fileFailure(RunOutcome::WriteFailed, file);
    return {};
}

}  // namespace leadercore
