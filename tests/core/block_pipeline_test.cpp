#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "runs/block_pipeline.h"
#ifdef __linux__
#include <sched.h>
#include <sys/resource.h>

#include <system_error>

#include "machine_faults.h"
#endif

using namespace leadercore;

namespace {

constexpr std::int64_t kHandOff = BlockPipeline::kBlocksPerHandOff;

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
        EXPECT_EQ(pipeline.next(), nullptr);
        EXPECT_EQ(pipeline.next(), nullptr);
    }
    EXPECT_EQ(record->filled, c.blocks);
    EXPECT_EQ(record->fillers, static_cast<int>(std::max(1u, c.workers)));
    EXPECT_TRUE(record->fillerMadeOnCallerThread);
    // Two hand-offs per worker, one of them the caller's: no block is filled further ahead.
    EXPECT_LT(record->furthestAhead,
              static_cast<std::int64_t>(std::max(1u, 2 * c.workers)) * kHandOff);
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
    EXPECT_LE(record->filled, 2 * kWorkers * kHandOff);
}

// The threads meet once per hand-off, not once per block: a hand-off's blocks are filled
// by one worker, one after the other, the last hand-off's few included.
TEST(BlockPipeline, OneWorkerFillsEachHandOffsBlocksInOrder) {
    constexpr unsigned kWorkers = 3;
    constexpr std::int64_t kBlocks = 10 * kHandOff + 3;
    std::vector<std::thread::id> fillers(kBlocks);
    std::vector<std::int64_t> order;
    std::mutex guard;
    BlockPipeline::MakeFiller make = [&] {
        return [&](std::int64_t number, EntryBlock& block) {
            const std::lock_guard lock(guard);
            fillers[static_cast<std::size_t>(number)] = std::this_thread::get_id();
            order.push_back(number);
            block.bytes = contentOf(number);
        };
    };
    {
        BlockPipeline pipeline(kBlocks, kWorkers, make);
        for (std::int64_t n = 0; n < kBlocks; ++n) {
            const EntryBlock* block = pipeline.next();
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->bytes, contentOf(n));
        }
    }
    for (std::int64_t n = 0; n < kBlocks; ++n) {
        const std::int64_t first = n - n % kHandOff;
        EXPECT_EQ(fillers[static_cast<std::size_t>(n)], fillers[static_cast<std::size_t>(first)])
            << "block " << n;
    }
    // Within a hand-off the blocks are filled one after the other by its worker.
    for (std::int64_t n = 0; n < kBlocks; ++n) {
        if (n % kHandOff == 0) continue;
        const auto at = std::find(order.begin(), order.end(), n);
        ASSERT_NE(at, order.begin());
        const auto before = std::find(order.begin(), at, n - 1);
        EXPECT_NE(before, at) << "block " << n << " before block " << n - 1;
    }
}

// Pipelines in turn on one crew: each hands out its own blocks in order, those of a
// pipeline dropped early included, with the crew's threads and its blocks' memory.
TEST(BlockCrew, ServesPipelinesInTurnWithItsThreadsAndBlocks) {
    constexpr unsigned kWorkers = 3;
    struct Turn {
        std::int64_t blocks;
        std::int64_t taken;  // fewer than `blocks`: dropped early, as a failed write does
    };
    constexpr Turn kTurns[] = {{300, 300}, {100000, 2}, {0, 0}, {1, 1}, {5, 5}, {300, 300}};
    BlockCrew crew(kWorkers);
    ASSERT_EQ(crew.workers(), kWorkers);
    std::mutex guard;
    std::vector<std::thread::id> threads;
    std::vector<const char*> memory;  // where the blocks of the first turn were filled
    for (std::size_t turn = 0; turn < std::size(kTurns); ++turn) {
        const std::string mark = "turn " + std::to_string(turn) + " ";
        std::atomic<bool> ended = false;
        std::atomic<bool> filledAfterTheEnd = false;
        BlockPipeline::MakeFiller make = [&] {
            return [&, mark](std::int64_t number, EntryBlock& block) {
                if (ended) filledAfterTheEnd = true;
                block.bytes = mark + contentOf(number);
                const std::lock_guard lock(guard);
                if (std::find(threads.begin(), threads.end(), std::this_thread::get_id()) ==
                    threads.end())
                    threads.push_back(std::this_thread::get_id());
            };
        };
        {
            BlockPipeline pipeline(kTurns[turn].blocks, crew, make);
            for (std::int64_t n = 0; n < kTurns[turn].taken; ++n) {
                const EntryBlock* block = pipeline.next();
                ASSERT_NE(block, nullptr) << mark << "block " << n;
                EXPECT_EQ(block->bytes, mark + contentOf(n));
                if (turn == 0) memory.push_back(block->bytes.data());
                if (turn == std::size(kTurns) - 1) {
                    EXPECT_NE(std::find(memory.begin(), memory.end(), block->bytes.data()),
                              memory.end())
                        << "block " << n << " in new memory";
                }
            }
            if (kTurns[turn].taken == kTurns[turn].blocks) {
                EXPECT_EQ(pipeline.next(), nullptr);
            }
        }
        ended = true;
        EXPECT_FALSE(filledAfterTheEnd) << mark;
    }
    EXPECT_LE(threads.size(), kWorkers);
}

// Files of a plan reach the crew from threads of their own, the next while one is under
// way: the crew hands out one pipeline's blocks after another's, never mixed, each its own,
// with two pipelines begun at most.
TEST(BlockCrew, PipelinesMadeAtOnceTakeTheirBlocksOneAfterAnother) {
    constexpr unsigned kWorkers = 2;
    constexpr std::int64_t kBlocks[] = {2000, 0, 1, 700, 9};
    constexpr int kCallers = static_cast<int>(std::size(kBlocks));
    BlockCrew crew(kWorkers);
    std::latch together(kCallers);
    std::atomic<int> begun = 0;
    std::atomic<bool> tooMany = false;
    std::mutex guard;
    std::vector<int> takenBy;  // the caller of each block taken, in the order taken
    std::vector<int> wrong(kCallers, 0);
    std::vector<std::thread> callers;
    for (int caller = 0; caller < kCallers; ++caller) {
        callers.emplace_back([&, caller] {
            const std::string mark = "caller " + std::to_string(caller) + " ";
            BlockPipeline::MakeFiller make = [mark] {
                return [mark](std::int64_t number, EntryBlock& block) {
                    block.bytes = mark + contentOf(number);
                };
            };
            together.arrive_and_wait();
            {
                BlockPipeline pipeline(kBlocks[caller], crew, make);
                if (++begun > 2) tooMany = true;
                for (std::int64_t n = 0; n < kBlocks[caller]; ++n) {
                    const EntryBlock* block = pipeline.next();
                    if (!block || block->bytes != mark + contentOf(n)) ++wrong[caller];
                    const std::lock_guard lock(guard);
                    takenBy.push_back(caller);
                }
                if (pipeline.next() != nullptr) ++wrong[caller];
                --begun;
            }
        });
    }
    for (std::thread& caller : callers) caller.join();
    EXPECT_EQ(wrong, std::vector<int>(kCallers, 0));
    EXPECT_FALSE(tooMany);
    // Each caller's blocks in one stretch, as long as its pipeline.
    std::vector<std::int64_t> stretch(kCallers, 0);
    for (std::size_t i = 0; i < takenBy.size(); ++i) {
        if (i > 0 && takenBy[i] != takenBy[i - 1]) {
            EXPECT_EQ(stretch[static_cast<std::size_t>(takenBy[i])], 0) << "mixed at " << i;
        }
        ++stretch[static_cast<std::size_t>(takenBy[i])];
    }
    EXPECT_EQ(stretch, std::vector<std::int64_t>(std::begin(kBlocks), std::end(kBlocks)));
}

#ifdef __linux__
// A user at the system's limit of processes gets no threads, of a pipeline's own or of a
// crew: the caller fills the blocks itself, in order, with the fillers made for the workers.
TEST(BlockPipeline, WithoutThreadsTheCallerFillsEveryBlockItself) {
    constexpr int kThreadsStillStart = 77;
    constexpr std::int64_t kBlocks = 20;
    const int status = machine_faults::runAsNobody([] {
        const rlimit oneProcess{1, 1};
        if (::setrlimit(RLIMIT_NPROC, &oneProcess) != 0) return 1;
        try {
            std::thread([] {}).join();
            return kThreadsStillStart;
        } catch (const std::system_error&) {
        }
        auto drain = [](BlockPipeline& pipeline, const FillRecord& record) {
            for (std::int64_t n = 0; n < kBlocks; ++n) {
                const EntryBlock* block = pipeline.next();
                if (!block || block->bytes != contentOf(n)) return 2;
            }
            return pipeline.next() == nullptr && record.filled == kBlocks ? 0 : 3;
        };
        auto own = std::make_shared<FillRecord>();
        BlockPipeline ownThreads(kBlocks, 3, recordingFillers(own));
        if (const int failed = drain(ownThreads, *own)) return failed;
        BlockCrew crew(3);
        if (crew.workers() != 0) return 4;
        auto crews = std::make_shared<FillRecord>();
        BlockPipeline onTheCrew(kBlocks, crew, recordingFillers(crews));
        return drain(onTheCrew, *crews);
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
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    EXPECT_EQ(pinned, 0u);
    if (CPU_COUNT(&all) > 1) {
        EXPECT_GE(blockWorkersForThisMachine(), 1u);
    }
}
#endif
