#pragma once
// Fills the numbered blocks of a run's output on worker threads while the caller writes
// the earlier ones, and hands them to the caller strictly in order. A worker takes a run
// of consecutive blocks at a time and the caller waits once per run of them, so that the
// threads meet a few dozen times per run instead of once per block. Only a fixed number of
// blocks is in flight, so memory stays the same however long the run. The threads and
// their blocks belong to a crew, which a run of one file makes for itself and a plan of
// many keeps from one file's pipeline to the next.
#include <cstdint>
#include <deque>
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

// A pipeline's place on its crew. Hand-offs are numbered across the crew's pipelines, one
// after another, so that a slot never holds a number it may be asked for again.
struct CrewTurn {
    std::uint64_t ticket = 0;
    std::int64_t firstHandOff = 0;
};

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
    // pipeline. The crew hands out one pipeline's blocks at a time, in the order they were
    // made: one made while another is under way starts having its first blocks filled while
    // that one's caller writes its last, and hands them out once that one has ended. Two at
    // most are begun at a time; a third waits here. A crew without threads leaves the blocks
    // to the caller, as no workers do.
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
    CrewTurn turn_;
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
    using Turn = CrewTurn;
    struct Run {
        Turn turn;
        std::int64_t handOffs = 0;
        std::int64_t blocks = 0;
        std::vector<BlockPipeline::FillBlock> fillers;  // one for each thread
        unsigned filling = 0;                           // workers filling its hand-offs now
    };
    // A pipeline's blocks, after those of the pipelines before, once there is room for it.
    Turn begin(std::int64_t blocks, std::vector<BlockPipeline::FillBlock> fillers);
    // The blocks of the pipeline's hand-off `handOff`, once the pipelines before have ended
    // and the blocks are filled; the caller is then done with those of the hand-off before.
    std::vector<EntryBlock>& handOver(const Turn& turn, std::int64_t handOff);
    // Once the pipelines before have ended: no more of its hand-offs start, and this returns
    // once the workers are done with its fillers.
    void end(const Turn& turn);
    void work(std::size_t worker);
    Slot& slotOf(std::int64_t handOff) {
        return slots_[static_cast<std::size_t>(handOff % static_cast<std::int64_t>(slots_.size()))];
    }

    std::vector<Slot> slots_;
    // Under the lock: the pipelines begun and not ended, in the order they take blocks.
    std::deque<Run> runs_;
    std::uint64_t nextTicket_ = 0;
    std::int64_t queuedTo_ = 0;    // the hand-offs of every pipeline begun so far
    std::int64_t released_ = 0;    // hand-offs the caller is done with; their slots are free
    std::int64_t nextToFill_ = 0;  // the next hand-off a worker starts
    bool stopping_ = false;
    platform::HandOffLock lock_;
    platform::HandOffCondition slotFreed_;
    // Only the caller of the first pipeline waits on it.
    platform::HandOffCondition blockFilled_;
    // Pipelines that wait for those before them to end.
    platform::HandOffCondition crewFreed_;
    std::vector<std::thread> threads_;
};

// As many workers as the process has spare cores, within a bound past which the caller's
// writes are the limit anyway; none on a single core.
unsigned blockWorkersForThisMachine();

}  // namespace leadercore
