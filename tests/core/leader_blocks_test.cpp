#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "random/chacha_stream.h"
#include "random/seeded_random.h"
#include "record_entries.h"
#include "runs/leader_blocks.h"
#include "temp_folder.h"

using namespace leadercore;

namespace {

constexpr std::uint64_t kSeed = 590000;
constexpr std::int32_t kFirstId = 590000;
constexpr char16_t kNotInWindows1252 = u'Ж';

struct Events final : LeadersRunProgress {
    std::vector<std::int32_t> written;
    int started = 0;
    int finished = 0;
    void typeStarted(const TypeRange&) override { ++started; }
    void leaderWritten(std::int32_t id) override { written.push_back(id); }
    void typeFinished(const TypeRange&) override { ++finished; }
};

// Each leader is named after the first two values it drew, so the file shows which
// stream, and which place in it, every leader took its values from. A leader may also
// be given a name the code page cannot hold.
struct StreamWriting {
    std::int32_t refusedId = -1;

    AppendEntries entries() const {
        return recordEntries(
            [refused = refusedId](LeaderRecord& record, const LeaderSlot& slot,
                                  RandomSource& random) {
                record.reset();
                record.id = slot.id;
                const std::uint32_t first = random.draw();
                const std::uint32_t second = random.draw();
                const std::string drawn = std::to_string(first) + " " + std::to_string(second);
                record.name = slot.id == refused ? std::u16string(1, kNotInWindows1252)
                                                 : std::u16string(drawn.begin(), drawn.end());
            },
            CodePage::Windows1252);
    }

    LeadersWriteOutcome write(const std::filesystem::path& file, RandomService& service,
                              unsigned workers, Events& events, BlockCrew* crew = nullptr) const {
        const auto ranges = consecutiveTypeRanges(kFirstId, 1500, 0, 1100);  // 2600: 3 blocks
        const LeadersFileJob job{file, ranges, entries(), workers, {}, crew};
        RandomSource random(service, nullptr);
        return writeLeadersFile(job, random, events);
    }
};

std::string nameLineOf(const std::string& text, std::int32_t id) {
    const std::string head = std::to_string(id) + " = {\r\n\tname = \"";
    const std::size_t at = text.find(head);
    if (at == std::string::npos) return {};
    const std::size_t start = at + head.size();
    return text.substr(start, text.find('"', start) - start);
}

struct WorkersCase {
    const char* name;
    unsigned workers;
};

void PrintTo(const WorkersCase& c, std::ostream* os) {
    *os << c.workers << " workers";
}

class SeededRunBlocks : public ::testing::TestWithParam<WorkersCase> {
  protected:
    TempFolder folder;
    std::filesystem::path file() const { return folder.path() / "Leaders.txt"; }
};

}  // namespace

// The file is the same with any number of workers: block n always draws from stream n
// of the run's key, from its start.
TEST_P(SeededRunBlocks, DrawEachBlockFromItsOwnStream) {
    SeededRandom seeded(kSeed);
    Events events;
    ASSERT_EQ(StreamWriting{}.write(file(), seeded, GetParam().workers, events).outcome,
              RunOutcome::Completed);
    const std::string text = readBytes(file());

    const StreamKey key = streamKeyFromSeed(kSeed);
    for (const std::int64_t blockStart : {0, 1024, 2048}) {
        ChaChaStream stream(key, static_cast<std::uint64_t>(blockStart / kLeadersPerBlock));
        std::uint32_t first = 0, second = 0;
        stream.draw32(first);
        stream.draw32(second);
        EXPECT_EQ(nameLineOf(text, kFirstId + static_cast<std::int32_t>(blockStart)),
                  std::to_string(first) + " " + std::to_string(second))
            << "leader " << blockStart;
    }
    std::vector<std::int32_t> expected;
    for (std::int32_t id = kFirstId; id < kFirstId + 2600; ++id) expected.push_back(id);
    EXPECT_EQ(events.written, expected);
    EXPECT_EQ(events.started, 3);
    EXPECT_EQ(events.finished, 2);  // the empty air range is started, never finished
}

// A leader whose text the code page cannot hold, in the third block: the run stops there
// whatever the number of workers, and the previous file stays.
TEST_P(SeededRunBlocks, StopAtTheFirstLeaderTheCodePageCannotHold) {
    writeBytes(file(), "previous");
    SeededRandom seeded(kSeed);
    Events events;
    constexpr std::int32_t kRefused = kFirstId + 2100;
    const LeadersWriteOutcome outcome =
        StreamWriting{kRefused}.write(file(), seeded, GetParam().workers, events);
    EXPECT_EQ(outcome.outcome, RunOutcome::Unrepresentable);
    EXPECT_EQ(outcome.leaderId, kRefused);
    EXPECT_EQ(outcome.character, kNotInWindows1252);
    ASSERT_FALSE(events.written.empty());
    EXPECT_EQ(events.written.back(), kRefused - 1);
    EXPECT_EQ(readBytes(file()), "previous");
    EXPECT_EQ(folder.fileCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Workers, SeededRunBlocks,
                         ::testing::Values(WorkersCase{"CallerAlone", 0}, WorkersCase{"One", 1},
                                           WorkersCase{"Three", 3}, WorkersCase{"Eight", 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeededRun, SameSeedSameFileAndAnotherSeedAnotherFile) {
    TempFolder folder;
    auto run = [&](std::uint64_t seed, unsigned workers) {
        SeededRandom seeded(seed);
        Events events;
        const std::filesystem::path file = folder.path() / "Leaders.txt";
        EXPECT_EQ(StreamWriting{}.write(file, seeded, workers, events).outcome,
                  RunOutcome::Completed);
        return readBytes(file);
    };
    const std::string first = run(kSeed, 2);
    EXPECT_EQ(run(kSeed, 5), first);
    EXPECT_NE(run(kSeed + 1, 2), first);
}

// Files written one after another through one crew, after a run it served stopped at a
// leader the code page cannot hold, are those that runs with threads of their own write.
TEST(SeededRun, FilesInTurnOnOneCrewAreThoseOfRunsAlone) {
    constexpr unsigned kWorkers = 3;
    constexpr std::uint64_t kSeeds[] = {kSeed, kSeed + 1, kSeed + 2};
    TempFolder folder;
    auto written = [&](const std::string& name, std::uint64_t seed, BlockCrew* crew,
                       std::int32_t refused = -1) {
        SeededRandom seeded(seed);
        Events events;
        const std::filesystem::path file = folder.path() / name;
        const RunOutcome outcome =
            StreamWriting{refused}.write(file, seeded, kWorkers, events, crew).outcome;
        return outcome == RunOutcome::Completed ? readBytes(file) : std::string();
    };
    BlockCrew crew(kWorkers);
    EXPECT_EQ(written("refused.txt", kSeed, &crew, kFirstId + 2100), "");
    for (const std::uint64_t seed : kSeeds) {
        const std::string alone = written("alone.txt", seed, nullptr);
        ASSERT_FALSE(alone.empty());
        EXPECT_EQ(written("crew.txt", seed, &crew), alone) << "seed " << seed;
    }
}
