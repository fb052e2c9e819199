#pragma once
// Fills the numbered blocks of a run's output on worker threads while the caller writes
// the earlier ones, and hands them to the caller strictly in order. A worker takes a run
// of consecutive blocks at a time and the caller waits once per run of them, so that the
// threads meet a few dozen times per run instead of once per block. Only a fixed number of
// blocks is in flight, so memory stays the same however long the run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/hand_off_lock.h"
#include "records/entry_bytes.h"

namespace leadercore {

// The bytes of a block's first `entries` entries; `stopped` when a character the code page
// cannot hold ended the block early, with that character.
struct EntryBlock {
    EntryBytes bytes;
    std::int64_t entries = 0;
    bool stopped = false;
    char32_t unrepresentable = 0;
};

class BlockCrew;

class BlockPipeline {
  public:
    // Blocks a worker fills, and the caller takes, per meeting of the two.
    static constexpr std::int64_t kBlocksPerHandOff = 4;

    // Fills block `number` into an emptied block. One filler serves one thread only.
    using FillBlock = std::function<void(std::int64_t number, EntryBlock& block)>;
    // Makes a filler with state of its own (its random stream). Called on the
    // caller's thread, once per worker, before any block is filled.
    using MakeFiller = std::function<FillBlock()>;

    // With no workers every block is filled on the caller's thread when it is asked for.
    BlockPipeline(std::int64_t blocks, unsigned workers, const MakeFiller& makeFiller);
    // The blocks filled by `crew`'s threads into its blocks, which it keeps for the next
    // pipeline. The crew serves one pipeline at a time: made while another holds it, this
    // waits until that one ends. A crew without threads leaves the blocks to the caller, as
    // no workers do.
    BlockPipeline(std::int64_t blocks, BlockCrew& crew, const MakeFiller& makeFiller);
    // Stops the workers, or hands the crew back idle; blocks not taken yet are dropped.
    ~BlockPipeline();
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // The next block in order, once it is filled; valid until the next call. nullptr after
    // the last block.
    const EntryBlock* next();

  private:
    void start(const MakeFiller& makeFiller);

    const std::int64_t blocks_;
    std::unique_ptr<BlockCrew> ownCrew_;
    BlockCrew* crew_ = nullptr;  // null when the caller fills the blocks
    FillBlock inlineFill_;
    EntryBlock inlineBlock_;
    std::vector<EntryBlock>* handedOver_ = nullptr;  // the blocks of the latest hand-off
    std::int64_t taken_ = 0;                         // blocks handed to the caller so far
};

// The worker threads of pipelines and the blocks they fill, kept from one pipeline to the
// next: a plan of many files starts its threads and grows the memory of its blocks once,
// as one long run does, instead of once per file.
class BlockCrew {
  public:
    // Up to `workers` threads; fewer, or none, when the system gives no more.
    explicit BlockCrew(unsigned workers);
    // Joins the threads; no pipeline may still use the crew.
    ~BlockCrew();
    BlockCrew(const BlockCrew&) = delete;
    BlockCrew& operator=(const BlockCrew&) = delete;

    unsigned workers() const { return static_cast<unsigned>(threads_.size()); }

  private:
    friend class BlockPipeline;
    // One hand-off's blocks.
    struct Slot {
        std::vector<EntryBlock> blocks;
        std::int64_t filled = -1;  // the number of the hand-off it holds, once filled
    };
    // A pipeline's blocks from now on, one filler for each thread, once the pipeline before
    // has ended.
    void begin(std::int64_t blocks, std::vector<BlockPipeline::FillBlock> fillers);
    // The blocks of hand-off `handOff`, once filled; the caller is then done with those of
    // the hand-off before.
    std::vector<EntryBlock>& handOver(std::int64_t handOff);
    // No hand-off starts any more; returns once the workers are done with the fillers.
    void end();
    void work(std::size_t worker);
    Slot& slotOf(std::int64_t handOff) {
        return slots_[static_cast<std::size_t>(handOff % static_cast<std::int64_t>(slots_.size()))];
    }

    std::vector<Slot> slots_;
    // The pipeline's, set by begin() and end() under the lock.
    std::vector<BlockPipeline::FillBlock> fillers_;
    std::int64_t blocks_ = 0;
    std::int64_t handOffs_ = 0;    // none: no pipeline, or no hand-off is to start
    std::int64_t released_ = 0;    // hand-offs the caller is done with; their slots are free
    std::int64_t nextToFill_ = 0;  // the next hand-off a worker starts
    unsigned filling_ = 0;         // workers filling a hand-off now
    bool held_ = false;            // a pipeline has begun and not ended
    bool stopping_ = false;
    platform::HandOffLock lock_;
    platform::HandOffCondition slotFreed_;
    // Only the caller of the pipeline that holds the crew waits on it.
    platform::HandOffCondition blockFilled_;
    // Pipelines that wait for the crew, made on other threads.
    platform::HandOffCondition crewFreed_;
    std::vector<std::thread> threads_;
};

// As many workers as the process has spare cores, within a bound past which the caller's
// writes are the limit anyway; none on a single core.
unsigned blockWorkersForThisMachine();

}  // namespace leadercore
