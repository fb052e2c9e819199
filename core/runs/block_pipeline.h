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
    // Stops the workers; blocks not taken yet are dropped.
    ~BlockPipeline();
    BlockPipeline(const BlockPipeline&) = delete;
    BlockPipeline& operator=(const BlockPipeline&) = delete;

    // The next block in order, once it is filled; valid until the next call. nullptr after
    // the last block.
    const EntryBlock* next();

  private:
    // One hand-off's blocks.
    struct Slot {
        std::vector<EntryBlock> blocks;
        std::int64_t filled = -1;  // the number of the hand-off it holds, once filled
    };
    void work(const FillBlock& fill);
    Slot& slotOf(std::int64_t handOff) {
        return slots_[static_cast<std::size_t>(handOff % static_cast<std::int64_t>(slots_.size()))];
    }

    const std::int64_t blocks_;
    const std::int64_t handOffs_;
    std::vector<Slot> slots_;
    FillBlock inlineFill_;
    EntryBlock inlineBlock_;
    std::int64_t taken_ = 0;       // blocks handed to the caller so far
    std::int64_t released_ = 0;    // hand-offs the caller is done with; their slots are free
    std::int64_t nextToFill_ = 0;  // the next hand-off a worker starts
    bool stopping_ = false;
    platform::HandOffLock lock_;
    platform::HandOffCondition slotFreed_;
    platform::HandOffCondition blockFilled_;
    std::vector<std::thread> workers_;
};

// As many workers as the process has spare cores, within a bound past which the caller's
// writes are the limit anyway; none on a single core.
unsigned blockWorkersForThisMachine();

}  // namespace leadercore
