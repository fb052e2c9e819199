#pragma once
// A run's leaders in blocks of a fixed size, counted in file order across the type
// ranges. When the run's random service has a key, block n draws from stream n of it, so
// the file depends on the key, the settings and this block size alone: not on how many
// threads fill the blocks, nor in which order they finish.
#include <cstdint>
#include <span>

#include "runs/block_pipeline.h"
#include "runs/leaders_file_writer.h"

namespace leadercore {

// Part of what a seed promises: changing it changes every seeded file.
inline constexpr std::int64_t kLeadersPerBlock = 1024;

class LeaderBlocks {
  public:
    explicit LeaderBlocks(std::span<const TypeRange> ranges);

    std::int64_t leaders() const { return leaders_; }
    std::int64_t blocks() const { return (leaders_ + kLeadersPerBlock - 1) / kLeadersPerBlock; }

    // Fills block `number` with the entries of its leaders, in order, until one of them
    // holds a character the code page cannot hold.
    void fill(std::int64_t number, const AppendEntries& append, RandomSource& random,
              EntryBlock& block) const;

  private:
    std::span<const TypeRange> ranges_;
    std::int64_t leaders_ = 0;
};

// The block fillers of a run: with the run's key each worker draws from the streams of the
// blocks it fills; without one (values given by a test) the caller fills every block
// itself, from `random`, in order.
struct BlockFillers {
    unsigned workers;
    BlockPipeline::MakeFiller make;
};
BlockFillers blockFillers(const LeaderBlocks& blocks, const LeadersFileJob& job,
                          RandomSource& random);

}  // namespace leadercore
