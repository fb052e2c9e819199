/*
 * Cuts the leaders of all type ranges, taken one after another, into numbered blocks and fills
 * them one at a time. With a run key, each filler owns a random stream that is repositioned by
 * block number, so the draws do not depend on which thread takes the block. Without a key, the
 * fillers share the caller's source, and the blocks must be filled in order on one thread. In both
 * cases LeaderBlocks::fill finds the stretches and the append function in FillerState writes them.
 */
#include "leader_blocks.h"

#include <algorithm>
#include <memory>

#include "chacha_stream.h"
#include "leader_text.h"

namespace leadercore {

namespace {

// Widened before subtracting, so a range across all 32-bit IDs does not overflow; a reversed range
// counts as empty.
std::int64_t sizeOf(const TypeRange& range) {
    return range.first > range.last ? 0 : std::int64_t{range.last} - range.first + 1;
}

// What one filler keeps from block to block: the job's way to append an entry, or else a
// record and an encoder of its own to fill and encode each leader with.
struct FillerState {
    explicit FillerState(const LeadersFileJob& job) : job(job) {
        if (job.append) {
            entry = job.append;
            return;
        }
        encoder = std::make_unique<CodePageEncoder>(job.codePage);
        // The lambda captures this, which is why the state can be neither copied nor moved.
        entry = [this](const LeaderSlot& first, std::int64_t count, RandomSource& random,
                       EntryBytes& out, char32_t* unrepresentable) -> std::int64_t {
            for (std::int64_t i = 0; i < count; ++i) {
                this->job.fill(record, slotAfter(first, i), random);
                // Returning i counts only the entries before the failed one.
                if (!appendEncodedEntry(record, *encoder, out, unrepresentable)) return i;
            }
            return count;
        };
    }
    FillerState(const FillerState&) = delete;
    FillerState& operator=(const FillerState&) = delete;

    const LeadersFileJob& job;
    std::unique_ptr<CodePageEncoder> encoder;
    LeaderRecord record;
    AppendEntries entry;
};

// The stream is declared before random because random is constructed on it.
struct StreamFillerState : FillerState {
    StreamFillerState(const LeadersFileJob& job, const StreamKey& key)
        : FillerState(job), stream(key, 0), random(stream, nullptr) {}
    ChaChaStream stream;
    RandomSource random;  // a stream never fails, so there is nothing to report
};

}  // namespace

LeaderBlocks::LeaderBlocks(std::span<const TypeRange> ranges) : ranges_(ranges) {
    for (const TypeRange& range : ranges_) leaders_ += sizeOf(range);
}

// With blocks of 100 and ranges of 150 and 80, block 1 takes the last 50 of the first range and
// the first 50 of the second; block 2 takes the remaining 30.
void LeaderBlocks::fill(std::int64_t number, const AppendEntries& append, RandomSource& random,
                        EntryBlock& block) const {
    std::int64_t skip = number * kLeadersPerBlock;
    std::int64_t left = std::min(kLeadersPerBlock, leaders_ - skip);
    for (const TypeRange& range : ranges_) {
        const std::int64_t size = sizeOf(range);
        // An empty range also passes here, as skip is at least 0.
        if (skip >= size) {
            skip -= size;
            continue;
        }
        const std::int64_t count = std::min(size - skip, left);
        const LeaderSlot first{static_cast<std::int32_t>(range.first + skip), range.type, skip};
        const std::int64_t appended =
            append(first, count, random, block.bytes, &block.unrepresentable);
        block.entries += appended;
        // A short count means an entry could not be encoded, so later ranges must not follow it.
        if (appended < count) {
            block.stopped = true;
            return;
        }
        left -= count;
        skip = 0;
        if (left == 0) return;
    }
}

BlockFillers blockFillers(const LeaderBlocks& blocks, const LeadersFileJob& job,
                          RandomSource& random) {
    StreamKey key{};
    if (!random.runKey(key)) {
        // Zero workers keeps the draws from the shared source in block order.
        return {0, [&blocks, &job, &random] {
                    // A std::function must be copyable and the state is not, so its copies share
                    // it.
                    auto state = std::make_shared<FillerState>(job);
                    return [&blocks, &random, state](std::int64_t n, EntryBlock& block) {
                        blocks.fill(n, state->entry, random, block);
                    };
                }};
    }
    return {job.workers, [&blocks, &job, key] {
                auto state = std::make_shared<StreamFillerState>(job, key);
                return [&blocks, state](std::int64_t n, EntryBlock& block) {
                    state->stream.select(static_cast<std::uint64_t>(n));
                    // Values random took before the stream moved would otherwise leak into this
                    // block.
                    state->random.dropTakenValues();
                    blocks.fill(n, state->entry, state->random, block);
                };
            }};
}

}  // namespace leadercore
