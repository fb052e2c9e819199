/*
 * Cuts the leaders of all ranges, laid end to end, into numbered blocks and makes the fillers that
 * write them. With a run key, each block draws from the stream of its own number, so its random
 * values do not depend on which worker fills it or when. Without one, the blocks share the
 * caller's random source and are filled on its thread.
 */
#include "runs/leader_blocks.h"

#include <algorithm>
#include <memory>

#include "random/chacha_stream.h"

namespace leadercore {

namespace {

std::int64_t sizeOf(const TypeRange& range) {
    // Widened before subtracting, so the size of a wide range cannot overflow 32 bits. A range
    // whose first ID lies past its last is empty.
    return range.first > range.last ? 0 : std::int64_t{range.last} - range.first + 1;
}

// What a worker keeps from block to block: the stream it draws from.
struct StreamFillerState {
    explicit StreamFillerState(const StreamKey& key) : stream(key, 0), random(stream, nullptr) {}
    ChaChaStream stream;
    RandomSource random;  // a stream never fails, so there is nothing to report
};

}  // namespace

LeaderBlocks::LeaderBlocks(std::span<const TypeRange> ranges) : ranges_(ranges) {
    for (const TypeRange& range : ranges_) leaders_ += sizeOf(range);
}

void LeaderBlocks::fill(std::int64_t number, const AppendEntries& append, RandomSource& random,
                        EntryBlock& block) const {
    // If a block held 100 leaders and the ranges 150 and 80, block 1 would skip 100, take the last
    // 50 of the first range, then 50 of the second. `number` must be below the block count, or
    // `left` would not be positive.
    std::int64_t skip = number * kLeadersPerBlock;
    std::int64_t left = std::min(kLeadersPerBlock, leaders_ - skip);
    for (const TypeRange& range : ranges_) {
        const std::int64_t size = sizeOf(range);
        if (skip >= size) {
            skip -= size;
            continue;
        }
        const std::int64_t count = std::min(size - skip, left);
        const LeaderSlot first{static_cast<std::int32_t>(range.first + skip), range.type, skip};
        const std::int64_t appended =
            append(first, count, random, block.bytes, &block.unrepresentable);
        block.entries += appended;
        // A short append ends the block at once, leaving `entries` at what was really written.
        if (appended < count) {
            block.stopped = true;
            return;
        }
        left -= count;
        // Only the first range touched is entered partway; later ones start at their first leader.
        skip = 0;
        if (left == 0) return;
    }
}

BlockFillers blockFillers(const LeaderBlocks& blocks, const LeadersFileJob& job,
                          RandomSource& random) {
    StreamKey key{};
    if (!random.runKey(key)) {
        // Zero workers keeps the draws in block order, since this one source is shared.
        return {0, [&blocks, &job, &random] {
                    return [&blocks, &job, &random](std::int64_t n, EntryBlock& block) {
                        blocks.fill(n, job.append, random, block);
                    };
                }};
    }
    return {job.workers, [&blocks, &job, key] {
                // Each call makes a separate state, so workers share no stream; the shared pointer
                // lets copies of one filler keep using the same state.
                auto state = std::make_shared<StreamFillerState>(key);
                return [&blocks, &job, state](std::int64_t n, EntryBlock& block) {
                    state->stream.select(static_cast<std::uint64_t>(n));
                    // Values already taken from the previous block's stream must go, or they would
                    // leak into this block and make it depend on what the worker filled before.
                    state->random.dropTakenValues();
                    blocks.fill(n, job.append, state->random, block);
                };
            }};
}

}  // namespace leadercore
