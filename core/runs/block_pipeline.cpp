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
// The run the crew serves and the next, whose first blocks are filled while the caller of
// the first still writes its last.
constexpr std::size_t kRunsAtOnce = 2;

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
    turn_ = crew_->begin(blocks_, std::move(fillers));
}

BlockPipeline::~BlockPipeline() {
    if (crew_) crew_->end(turn_);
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
    if (within == 0) handedOver_ = &crew_->handOver(turn_, handOff);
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

BlockCrew::Turn BlockCrew::begin(std::int64_t blocks,
                                 std::vector<BlockPipeline::FillBlock> fillers) {
    Turn turn;
    {
        const std::lock_guard held(lock_);
        crewFreed_.wait(lock_, [this] { return runs_.size() < kRunsAtOnce; });
        turn = {nextTicket_++, queuedTo_};
        const std::int64_t handOffs = (blocks + kBlocksPerHandOff - 1) / kBlocksPerHandOff;
        runs_.push_back({turn, handOffs, blocks, std::move(fillers)});
        queuedTo_ += handOffs;
    }
    slotFreed_.notifyAll();
    return turn;
}

std::vector<EntryBlock>& BlockCrew::handOver(const Turn& turn, std::int64_t handOff) {
    const std::int64_t number = turn.firstHandOff + handOff;
    Slot& slot = slotOf(number);
    const std::lock_guard held(lock_);
    // The pipeline before takes its own blocks until it ends; this one's first ones may be
    // filled meanwhile, in the slots that one is done with.
    crewFreed_.wait(lock_, [&] { return runs_.front().turn.ticket == turn.ticket; });
    released_ = number;
    if (handOff > 0) slotFreed_.notifyAll();
    blockFilled_.wait(lock_, [&] { return slot.filled == number; });
    return slot.blocks;
}

void BlockCrew::end(const Turn& turn) {
    {
        const std::lock_guard held(lock_);
        crewFreed_.wait(lock_, [&] { return runs_.front().turn.ticket == turn.ticket; });
        Run& run = runs_.front();
        const std::int64_t after = turn.firstHandOff + run.handOffs;
        // Its hand-offs not started yet are skipped: none of a later run's has started.
        nextToFill_ = std::max(nextToFill_, after);
        blockFilled_.wait(lock_, [&] { return run.filling == 0; });
        released_ = after;
        // The fillers may hold on to the caller's run: they go before it does.
        runs_.pop_front();
    }
    crewFreed_.notifyAll();
    slotFreed_.notifyAll();
}

void BlockCrew::work(std::size_t worker) {
    const auto slots = static_cast<std::int64_t>(slots_.size());
    for (;;) {
        std::int64_t number = 0;
        Run* run = nullptr;
        {
            const std::lock_guard held(lock_);
            slotFreed_.wait(lock_, [&] {
                return stopping_ || (nextToFill_ < queuedTo_ && nextToFill_ < released_ + slots);
            });
            if (stopping_) return;
            number = nextToFill_++;
            for (Run& queued : runs_)
                if (number < queued.turn.firstHandOff + queued.handOffs) {
                    run = &queued;
                    break;
                }
            ++run->filling;
        }
        Slot& slot = slotOf(number);
        const BlockPipeline::FillBlock& fill = run->fillers[worker];
        const std::int64_t first = (number - run->turn.firstHandOff) * kBlocksPerHandOff;
        const std::int64_t count = std::min(kBlocksPerHandOff, run->blocks - first);
        for (std::int64_t i = 0; i < count; ++i) {
            EntryBlock& block = slot.blocks[static_cast<std::size_t>(i)];
            empty(block);
            fill(first + i, block);
        }
        {
            const std::lock_guard held(lock_);
            slot.filled = number;
            --run->filling;
        }
        // Only the caller of the run the crew serves first waits, for a filled block or for
        // the end of its run.
        blockFilled_.notifyOne();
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
