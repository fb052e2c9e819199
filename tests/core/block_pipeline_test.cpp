/*
 * Checks that a block pipeline returns numbered blocks in order whether workers or the caller fill
 * them, that work ahead of the caller stays bounded, and that the worker count follows the usable
 * processors. The fillers write a text derived from the block number, so the consumer can
 * recompute what next() must return. Fillers and test share one record of atomics; where workers
 * run, its totals are read after the pipeline is destroyed, when no worker can still change them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "block_pipeline.h"
#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>

#include <system_error>

#include "machine_faults.h"
#endif

using namespace leadercore;

namespace {

std::string contentOf(std::int64_t number) {
    return "block " + std::to_string(number) + ";";
}

// Counts what the pipeline asked for, from whichever thread.
struct FillRecord {
    std::atomic<int> fillers{0};
    std::atomic<std::int64_t> filled{0};
    // Raised by the test itself after next() returns, so it can trail the pipeline by one block.
    // Only the ordering test raises it; elsewhere furthestAhead says nothing about the distance to
    // the caller.
    std::atomic<std::int64_t> takenByCaller{0};
    std::atomic<std::int64_t> furthestAhead{0};  // block number minus blocks taken, at most
    // Starts true and is only ever cleared, so it would also hold if no filler were made; the
    // check of the fillers count covers that.
    std::atomic<bool> fillerMadeOnCallerThread{true};
};

// Must be called on the thread that builds the pipeline, because that thread's id is taken here
// and compared when each filler is made. Each filler holds its own shared_ptr, so the record
// outlives the last of them.
BlockPipeline::MakeFiller recordingFillers(const std::shared_ptr<FillRecord>& record) {
    const std::thread::id caller = std::this_thread::get_id();
    return [record, caller] {
        ++record->fillers;
        if (std::this_thread::get_id() != caller) record->fillerMadeOnCallerThread = false;
        return [record](std::int64_t number, EntryBlock& block) {
            ++record->filled;
            const std::int64_t ahead = number - record->takenByCaller;
            std::int64_t seen = record->furthestAhead;
            // Keeps the maximum without a lock. A failed exchange reloads seen: with ahead 4 and
            // seen 2, another thread storing 5 makes the exchange fail, seen becomes 5 and the
            // loop ends.
            while (ahead > seen && !record->furthestAhead.compare_exchange_weak(seen, ahead)) {
            }
            block.bytes = contentOf(number);
            block.entries = number;
        };
    };
}

struct PipelineCase {
    const char* name;
    unsigned workers;
    std::int64_t blocks;
};

void PrintTo(const PipelineCase& c, std::ostream* os) {
    *os << c.blocks << " blocks, " << c.workers << " workers";
}

}  // namespace

class BlockPipelineOrder : public ::testing::TestWithParam<PipelineCase> {};

TEST_P(BlockPipelineOrder, HandsOutEveryBlockOnceInOrderWithinTheSlots) {
    const PipelineCase& c = GetParam();
    auto record = std::make_shared<FillRecord>();
    {
        BlockPipeline pipeline(c.blocks, c.workers, recordingFillers(record));
        for (std::int64_t n = 0; n < c.blocks; ++n) {
            const EntryBlock* block = pipeline.next();
            ASSERT_NE(block, nullptr) << "block " << n;
            ++record->takenByCaller;
            EXPECT_EQ(block->bytes, contentOf(n));
            EXPECT_EQ(block->entries, n);
            EXPECT_FALSE(block->stopped);
        }
        // Asked twice, because the end must stay the end and not start over or wait for a block
        // that never comes.
        EXPECT_EQ(pipeline.next(), nullptr);
        EXPECT_EQ(pipeline.next(), nullptr);
    }
    EXPECT_EQ(record->filled, c.blocks);
    // One filler per worker even when blocks are fewer, so 8 for 5 blocks, and one for the caller
    // when there are no workers.
    EXPECT_EQ(record->fillers, static_cast<int>(std::max(1u, c.workers)));
    EXPECT_TRUE(record->fillerMadeOnCallerThread);
    // Two slots per worker, one of them the caller's: no block is filled further ahead.
    EXPECT_LT(record->furthestAhead, static_cast<std::int64_t>(std::max(1u, 2 * c.workers)));
}

// With 3 workers, 300 blocks pass through 6 slots, so slots are reused many times; with 8 workers
// and 5 blocks, some of the 16 slots stay unused.
INSTANTIATE_TEST_SUITE_P(Cases, BlockPipelineOrder,
                         ::testing::Values(PipelineCase{"NoBlocksInline", 0, 0},
                                           PipelineCase{"NoBlocksThreaded", 3, 0},
                                           PipelineCase{"OneBlockInline", 0, 1},
                                           PipelineCase{"OneBlockThreaded", 4, 1},
                                           PipelineCase{"ManyBlocksInline", 0, 300},
                                           PipelineCase{"ManyBlocksOneWorker", 1, 300},
                                           PipelineCase{"ManyBlocksThreeWorkers", 3, 300},
                                           PipelineCase{"FewerBlocksThanSlots", 8, 5},
                                           PipelineCase{"ManyBlocksEightWorkers", 8, 2000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlockPipeline, AStopBeforeTheEndFillsNoMoreThanTheSlotsAhead) {
    constexpr unsigned kWorkers = 3;
    constexpr std::int64_t kBlocks = 100000;
    constexpr std::int64_t kTaken = 2;
    auto record = std::make_shared<FillRecord>();
    {
        BlockPipeline pipeline(kBlocks, kWorkers, recordingFillers(record));
        for (std::int64_t n = 0; n < kTaken; ++n) ASSERT_NE(pipeline.next(), nullptr);
    }  // a failed write drops the pipeline here: the workers stop and are joined
    // At most 2 + 2 * 3 = 8 of the 100000 blocks: those taken plus one fill for each slot.
    EXPECT_LE(record->filled, kTaken + 2 * kWorkers);
}

#ifdef __linux__
// A user at the system's limit of processes gets no threads: the caller fills the blocks
// itself, in order, with the fillers made for the workers.
TEST(BlockPipeline, WithoutThreadsTheCallerFillsEveryBlockItself) {
    constexpr int kThreadsStillStart = 77;
    constexpr std::int64_t kBlocks = 20;
    // The outcome comes back as a number: 0 for success, 1 if the limit cannot be set, 2 for a
    // missing or wrong block, 3 for a wrong end or fill count.
    const int status = machine_faults::runAsNobody([] {
        const rlimit oneProcess{1, 1};
        if (::setrlimit(RLIMIT_NPROC, &oneProcess) != 0) return 1;
        try {
            // Tries a plain thread first. If it starts, the pipeline could start workers too and
            // the fallback would go untested, so the test is skipped.
            std::thread([] {}).join();
            return kThreadsStillStart;
        } catch (const std::system_error&) {
        }
        auto record = std::make_shared<FillRecord>();
        BlockPipeline pipeline(kBlocks, 3, recordingFillers(record));
        for (std::int64_t n = 0; n < kBlocks; ++n) {
            const EntryBlock* block = pipeline.next();
            if (!block || block->bytes != contentOf(n)) return 2;
        }
        return pipeline.next() == nullptr && record->filled == kBlocks ? 0 : 3;
    });
    if (status == kThreadsStillStart) GTEST_SKIP() << "the process limit does not hold here";
    EXPECT_EQ(status, 0);
}
#endif

#ifdef __linux__
// Pinned to one processor (taskset, a container's share), a run has no spare core: workers
// would only take turns with the caller, so there are none; on more there are some.
TEST(BlockPipeline, WorkersFollowTheProcessorsThisProcessMayUse) {
    cpu_set_t all;
    CPU_ZERO(&all);
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned pinned = blockWorkersForThisMachine();
    // Restores the saved mask before the expectations, so that a failed one does not leave later
    // tests pinned to one processor.
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(pinned, 0u);
    if (CPU_COUNT(&all) > 1) {
        EXPECT_GE(blockWorkersForThisMachine(), 1u);
    }
}
#endif
