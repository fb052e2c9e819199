/*
 * Splits a run of leader IDs into consecutive land, air and sea ranges and writes one entry per ID
 * into a single file. The job fills a record for each ID, which is encoded straight into the
 * file's buffer and flushed as the buffer fills. The commit comes only after the last range, and a
 * failure at any step ends the run at once with an outcome that tells its kind.
 */
#include "leaders_file_writer.h"

#include <limits>

#include "atomic_file.h"
#include "leader_text.h"

namespace leadercore {

namespace {

LeadersWriteOutcome fileFailure(RunOutcome outcome, const AtomicFileWriter& file) {
    LeadersWriteOutcome failed;
    failed.outcome = outcome;
    failed.systemError = file.error();
    failed.reason = file.errorCode();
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
        // The last ID is inclusive, so a count of zero puts it one below the first. From 100 with
        // counts 5, 0 and 3 the ranges are 100 to 104, 105 to 104 and 105 to 107.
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

LeadersWriteOutcome writeLeadersFile(const LeadersFileJob& job, RandomSource& random,
                                     LeadersRunProgress& progress) {
    AtomicFileWriter file(job.file);
    if (!file.open()) return fileFailure(RunOutcome::CannotCreate, file);
    CodePageEncoder encoder(job.codePage);
    LeaderRecord record;

    for (const TypeRange& range : job.ranges) {
        progress.typeStarted(range);
        // An empty type is reported as started but not as finished.
        if (range.first > range.last) continue;
        // The counter has 64 bits because a range may end on the highest 32-bit ID, which a 32-bit
        // counter could not step past to end the loop.
        for (std::int64_t id = range.first; id <= range.last; ++id) {
            const LeaderSlot slot{static_cast<std::int32_t>(id), range.type, id - range.first};
            job.fill(record, slot, random);
            char16_t unrepresentable = 0;
            if (!appendEncodedEntry(record, encoder, file.buffer(), &unrepresentable)) {
                file.discard();
                LeadersWriteOutcome refused;
                refused.outcome = RunOutcome::Unrepresentable;
                refused.leaderId = slot.id;
                refused.character = unrepresentable;
                return refused;
            }
            if (!file.flushIfFull()) return fileFailure(RunOutcome::WriteFailed, file);
            progress.leaderWritten(slot.id);
        }
        progress.typeFinished(range);
    }
    if (!file.commit()) return fileFailure(RunOutcome::WriteFailed, file);
    return {};
}

}  // namespace leadercore
