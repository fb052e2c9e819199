#include "runs/block_pipeline.h"

#include <algorithm>
#include <mutex>
#include <system_error>

#include "platform/usable_processors.h"

namespace leadercore {

namespace {
// Two slots per worker: one it fills while the other waits for the caller.
constexpr unsigned kSlotsPerWorker = 2;
constexpr unsigned kMostWorkers = 4;

void empty(EntryBlock& block) {
    block.bytes.clear();
    block.entries = 0;
    block.stopped = false;
    block.unrepresentable = 0;
}
}  // namespace

BlockPipeline::BlockPipeline(std::int64_t blocks, unsigned workers, const MakeFiller& makeFiller)
    : blocks_(blocks),
      handOffs_((blocks + kBlocksPerHandOff - 1) / kBlocksPerHandOff),
      slots_(workers == 0 ? 0 : kSlotsPerWorker * workers) {
    for (Slot& slot : slots_) slot.blocks.resize(static_cast<std::size_t>(kBlocksPerHandOff));
    std::vector<FillBlock> fillers;
    for (unsigned i = 0; i < std::max(1u, workers); ++i) fillers.push_back(makeFiller());
    if (workers == 0) {
        inlineFill_ = std::move(fillers.front());
        return;
    }
    try {
        for (const FillBlock& fill : fillers) workers_.emplace_back([this, fill] { work(fill); });
    } catch (const std::system_error&) {
        // The system gives no more threads: those that started serve the run, and without
        // any the caller fills the blocks itself, with the same filler and the same bytes.
        if (workers_.empty()) inlineFill_ = std::move(fillers.front());
    }
}

BlockPipeline::~BlockPipeline() {
    {
        const std::lock_guard held(lock_);
        stopping_ = true;
    }
    slotFreed_.notifyAll();
    for (std::thread& worker : workers_) worker.join();
}

void BlockPipeline::work(const FillBlock& fill) {
    const auto slots = static_cast<std::int64_t>(slots_.size());
    for (;;) {
        std::int64_t handOff = 0;
        {
            const std::lock_guard held(lock_);
            slotFreed_.wait(lock_, [&] {
                return stopping_ || nextToFill_ >= handOffs_ || nextToFill_ < released_ + slots;
            });
            if (stopping_ || nextToFill_ >= handOffs_) return;
            handOff = nextToFill_++;
        }
        Slot& slot = slotOf(handOff);
        const std::int64_t first = handOff * kBlocksPerHandOff;
        const std::int64_t count = std::min(kBlocksPerHandOff, blocks_ - first);
        for (std::int64_t i = 0; i < count; ++i) {
            EntryBlock& block = slot.blocks[static_cast<std::size_t>(i)];
            empty(block);
            fill(first + i, block);
        }
        {
            const std::lock_guard held(lock_);
            slot.filled = handOff;
        }
        blockFilled_.notifyOne();  // only the caller waits for filled blocks
    }
}

const EntryBlock* BlockPipeline::next() {
    if (taken_ >= blocks_) return nullptr;
    if (inlineFill_) {
        empty(inlineBlock_);
        inlineFill_(taken_++, inlineBlock_);
        return &inlineBlock_;
    }
    const std::int64_t handOff = taken_ / kBlocksPerHandOff;
    const auto within = static_cast<std::size_t>(taken_ % kBlocksPerHandOff);
    Slot& slot = slotOf(handOff);
    if (within == 0) {
        // The caller is done with the previous hand-off's blocks: its slot is free.
        const std::lock_guard held(lock_);
        released_ = handOff;
        if (handOff > 0) slotFreed_.notifyAll();
        blockFilled_.wait(lock_, [&] { return slot.filled == handOff; });
    }
    ++taken_;
    return &slot.blocks[within];
}

unsigned blockWorkersForThisMachine() {
    unsigned cores = platform::usableProcessors();
    if (cores == 0) cores = std::thread::hardware_concurrency();
    // One core stays with the caller, who writes. On a single core workers would only take
    // turns with the caller, so the caller fills the blocks itself; a system that does not
    // say how many cores it has (0) gets one worker.
    if (cores == 1) return 0;
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMostWorkers);
}

}  // namespace leadercore
