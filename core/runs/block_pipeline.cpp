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
constexpr std::int64_t kBlocksPerHandOff = BlockPipeline::kBlocksPerHandOff;

void empty(EntryBlock& block) {
    block.bytes.clear();
    block.entries = 0;
    block.stopped = false;
    block.unrepresentable = 0;
}
}  // namespace

BlockPipeline::BlockPipeline(std::int64_t blocks, unsigned workers, const MakeFiller& makeFiller)
    : blocks_(blocks), ownCrew_(workers == 0 ? nullptr : std::make_unique<BlockCrew>(workers)) {
    crew_ = ownCrew_.get();
    start(makeFiller);
}

BlockPipeline::BlockPipeline(std::int64_t blocks, BlockCrew& crew, const MakeFiller& makeFiller)
    : blocks_(blocks), crew_(&crew) {
    start(makeFiller);
}

void BlockPipeline::start(const MakeFiller& makeFiller) {
    // Without threads (none asked for, or the system gave none) the caller fills the blocks
    // itself, with the same filler and the same bytes.
    if (!crew_ || crew_->workers() == 0) {
        crew_ = nullptr;
        inlineFill_ = makeFiller();
        return;
    }
    std::vector<FillBlock> fillers;
    for (unsigned i = 0; i < crew_->workers(); ++i) fillers.push_back(makeFiller());
    crew_->begin(blocks_, std::move(fillers));
}

BlockPipeline::~BlockPipeline() {
    if (crew_) crew_->end();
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
    if (within == 0) handedOver_ = &crew_->handOver(handOff);
    ++taken_;
    return &(*handedOver_)[within];
}

BlockCrew::BlockCrew(unsigned workers) : slots_(kSlotsPerWorker * workers) {
    for (Slot& slot : slots_) slot.blocks.resize(static_cast<std::size_t>(kBlocksPerHandOff));
    try {
        for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this, i] { work(i); });
    } catch (const std::system_error&) {
        // The system gives no more threads: those that started serve the pipelines.
    }
}

BlockCrew::~BlockCrew() {
    {
        const std::lock_guard held(lock_);
        stopping_ = true;
    }
    slotFreed_.notifyAll();
    for (std::thread& thread : threads_) thread.join();
}

void BlockCrew::begin(std::int64_t blocks, std::vector<BlockPipeline::FillBlock> fillers) {
    {
        const std::lock_guard held(lock_);
        crewFreed_.wait(lock_, [this] { return !held_; });
        held_ = true;
        fillers_ = std::move(fillers);
        blocks_ = blocks;
        handOffs_ = (blocks + kBlocksPerHandOff - 1) / kBlocksPerHandOff;
        released_ = 0;
        nextToFill_ = 0;
        // The numbers of the hand-offs start again: what the slots held is of no use.
        for (Slot& slot : slots_) slot.filled = -1;
    }
    slotFreed_.notifyAll();
}

std::vector<EntryBlock>& BlockCrew::handOver(std::int64_t handOff) {
    Slot& slot = slotOf(handOff);
    const std::lock_guard held(lock_);
    released_ = handOff;
    if (handOff > 0) slotFreed_.notifyAll();
    blockFilled_.wait(lock_, [&] { return slot.filled == handOff; });
    return slot.blocks;
}

void BlockCrew::end() {
    {
        const std::lock_guard held(lock_);
        handOffs_ = nextToFill_;
        blockFilled_.wait(lock_, [this] { return filling_ == 0; });
        // The fillers may hold on to the caller's run: they go before it does.
        fillers_.clear();
        blocks_ = 0;
        handOffs_ = 0;
        nextToFill_ = 0;
        held_ = false;
    }
    crewFreed_.notifyOne();
}

void BlockCrew::work(std::size_t worker) {
    const auto slots = static_cast<std::int64_t>(slots_.size());
    for (;;) {
        std::int64_t handOff = 0;
        std::int64_t blocks = 0;
        const BlockPipeline::FillBlock* fill = nullptr;
        {
            const std::lock_guard held(lock_);
            slotFreed_.wait(lock_, [&] {
                return stopping_ || (nextToFill_ < handOffs_ && nextToFill_ < released_ + slots);
            });
            if (stopping_) return;
            handOff = nextToFill_++;
            blocks = blocks_;
            fill = &fillers_[worker];
            ++filling_;
        }
        Slot& slot = slotOf(handOff);
        const std::int64_t first = handOff * kBlocksPerHandOff;
        const std::int64_t count = std::min(kBlocksPerHandOff, blocks - first);
        for (std::int64_t i = 0; i < count; ++i) {
            EntryBlock& block = slot.blocks[static_cast<std::size_t>(i)];
            empty(block);
            (*fill)(first + i, block);
        }
        {
            const std::lock_guard held(lock_);
            slot.filled = handOff;
            --filling_;
        }
        blockFilled_.notifyOne();  // only the caller waits, for a filled block or for the end
    }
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
