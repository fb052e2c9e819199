/*
 * Cuts a run's leaders, counted across all type ranges, into blocks that can be filled one at a
 * time, and decides where each block's random values come from. When the source yields a run key,
 * every filler owns a stream and selects it by block number, so a block's content does not depend
 * on who fills it. Without a key, all fillers draw from the one shared source.
 */
#include "leader_blocks.h"

#include <algorithm>
#include <memory>

#include "chacha_stream.h"
#include "leader_text.h"

namespace leadercore {

namespace {

// Both ends count, so 5 to 7 is three leaders, and a first above last is an empty range. The
// 64-bit sum keeps the widest range from overflowing.
std::int64_t sizeOf(const TypeRange& range) {
    return range.first > range.last ? 0 : std::int64_t{range.last} - range.first + 1;
}

// What one filler keeps from block to block.
struct FillerState {
    explicit FillerState(CodePage page) : encoder(page) {}
    CodePageEncoder encoder;
    LeaderRecord record;
};

// `stream` must stay declared before `random`, which is constructed from it.
struct StreamFillerState : FillerState {
    StreamFillerState(CodePage page, const StreamKey& key)
        : FillerState(page), stream(key, 0), random(stream, nullptr) {}
    ChaChaStream stream;
    RandomSource random;  // a stream never fails, so there is nothing to report
};

}  // namespace

LeaderBlocks::LeaderBlocks(std::span<const TypeRange> ranges) : ranges_(ranges) {
    for (const TypeRange& range : ranges_) leaders_ += sizeOf(range);
}

void LeaderBlocks::fill(std::int64_t number, const FillLeader& fillLeader, RandomSource& random,
                        CodePageEncoder& encoder, LeaderRecord& record, EntryBlock& block) const {
    // Suppose blocks of 8 and ranges of 10 and 20 leaders: block 1 skips 8, takes indexes 8 and 9
    // of the first range, then 0 to 5 of the second. The last block is shortened to what remains.
    std::int64_t skip = number * kLeadersPerBlock;
    std::int64_t left = std::min(kLeadersPerBlock, leaders_ - skip);
    for (const TypeRange& range : ranges_) {
        const std::int64_t size = sizeOf(range);
        if (skip >= size) {
            skip -= size;
            continue;
        }
        for (std::int64_t index = skip; index < size && left > 0; ++index, --left) {
            const LeaderSlot slot{static_cast<std::int32_t>(range.first + index), range.type,
                                  index};
            fillLeader(record, slot, random);
            // The block ends at the first leader that cannot be encoded; `entries` counts only
            // those completed before it.
            if (!appendEncodedEntry(record, encoder, block.bytes, &block.unrepresentable)) {
                block.stopped = true;
                return;
            }
            ++block.entries;
        }
        skip = 0;
        if (left == 0) return;
    }
}

BlockFillers blockFillers(const LeaderBlocks& blocks, const LeadersFileJob& job,
                          RandomSource& random) {
    StreamKey key{};
    // Here values depend on the order in which blocks are filled, because each draw advances the
    // shared source.
    if (!random.runKey(key)) {
        return {0, [&blocks, &job, &random] {
                    auto state = std::make_shared<FillerState>(job.codePage);
                    return [&blocks, &job, &random, state](std::int64_t n, EntryBlock& block) {
                        blocks.fill(n, job.fill, random, state->encoder, state->record, block);
                    };
                }};
    }
    return {job.workers, [&blocks, &job, key] {
                // Copies of the returned filler share this state. `blocks` and `job` are held by
                // reference and must outlive the fillers; the local key is copied.
                auto state = std::make_shared<StreamFillerState>(job.codePage, key);
                return [&blocks, &job, state](std::int64_t n, EntryBlock& block) {
                    // Has to come before the fill, or the block would continue the values of the
                    // filler's previous one.
                    state->stream.select(static_cast<std::uint64_t>(n));
                    blocks.fill(n, job.fill, state->random, state->encoder, state->record, block);
                };
            }};
}

}  // namespace leadercore
