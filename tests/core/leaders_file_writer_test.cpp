#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "record_entries.h"
#include "records/leader_text.h"
#include "records/utf.h"
#include "runs/leaders_file_writer.h"
#include "scripted_random.h"
#include "temp_folder.h"

using namespace leadercore;

namespace {

// The progress a run reports, one line per call.
class RecordingProgress final : public LeadersRunProgress {
  public:
    std::vector<std::string> events;
    void typeStarted(const TypeRange& r) override { events.push_back("start " + describe(r)); }
    void leaderWritten(std::int32_t id) override {
        events.push_back("written " + std::to_string(id));
    }
    void typeFinished(const TypeRange& r) override { events.push_back("finish " + describe(r)); }

  private:
    // Gives the type number and both ends, such as "1 10..11"; an empty range shows its last ID
    // below its first, as in "2 12..11".
    static std::string describe(const TypeRange& r) {
        return std::to_string(r.type) + " " + std::to_string(r.first) + ".." +
               std::to_string(r.last);
    }
};

struct Slot {
    std::int32_t id;
    std::int32_t type;
    std::int64_t index;
    // Lets whole vectors of slots be compared in one expectation.
    bool operator==(const Slot&) const = default;
};

class LeadersFileWriterTest : public ::testing::Test {
  protected:
    std::filesystem::path leadersFile() const { return folder.path() / "Leaders.txt"; }

    // Each leader is named after the random value it drew, so the test sees which source
    // the fill was handed.
    LeadersWriteOutcome write(std::vector<TypeRange> ranges, CodePage page = CodePage::Latin1,
                              std::u16string specialName = u"", std::int32_t specialId = -1) {
        const LeadersFileJob job{
            leadersFile(), ranges,
            recordEntries(
                [&](LeaderRecord& record, const LeaderSlot& slot, RandomSource& random) {
                    record.reset();
                    slots.push_back({slot.id, slot.type, slot.indexInType});
                    record.id = slot.id;
                    const std::string drawn = std::to_string(random.draw());
                    record.name = slot.id == specialId ? specialName
                                                       : std::u16string(drawn.begin(), drawn.end());
                },
                page)};
        RandomSource random(service, nullptr);
        return writeLeadersFile(job, random, progress);
    }

    TempFolder folder;
    ScriptedRandom service;
    RecordingProgress progress;
    std::vector<Slot> slots;
};

}  // namespace

TEST_F(LeadersFileWriterTest, WritesTheRangesInOrderAndReportsEachLeader) {
    // One value per leader: the empty air range takes none, so the sea leader gets the 9.
    service.draws = {7, 8, 9};
    const LeadersWriteOutcome outcome = write({{kLand, 10, 11}, {kAir, 12, 11}, {kSea, 12, 12}});
    ASSERT_EQ(outcome.outcome, RunOutcome::Completed);
    // The index starts again at 0 for each type, while the IDs run on.
    EXPECT_EQ(slots, (std::vector<Slot>{{10, kLand, 0}, {11, kLand, 1}, {12, kSea, 0}}));
    // An empty range is started but never finished: it held no leader.
    EXPECT_EQ(progress.events,
              (std::vector<std::string>{"start 1 10..11", "written 10", "written 11",
                                        "finish 1 10..11", "start 2 12..11", "start 3 12..12",
                                        "written 12", "finish 3 12..12"}));
    const std::string text = readBytes(leadersFile());
    // A match at position 0 also shows that nothing, such as a byte order mark, precedes the first
    // entry.
    EXPECT_EQ(text.rfind("10 = {\r\n\tname = \"7\"\r\n", 0), 0u);
    EXPECT_NE(text.find("11 = {\r\n\tname = \"8\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("12 = {\r\n\tname = \"9\"\r\n"), std::string::npos);
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST_F(LeadersFileWriterTest, NoRangesGiveAnEmptyFile) {
    writeBytes(leadersFile(), "previous");
    EXPECT_EQ(write({}).outcome, RunOutcome::Completed);
    EXPECT_EQ(readBytes(leadersFile()), "");
}

TEST_F(LeadersFileWriterTest, ACharacterTheCodePageLacksNamesItsLeaderAndKeepsTheFile) {
    writeBytes(leadersFile(), "previous");
    const LeadersWriteOutcome outcome =
        write({{kLand, 20, 23}}, CodePage::Windows1252, u"Жуков", 22);
    // Leader 22 gets a Cyrillic name that Windows-1252 cannot hold. Leaders 20 and 21 are reported
    // before the stop, 22 is not, and its range gets no finish event.
    EXPECT_EQ(outcome.outcome, RunOutcome::Unrepresentable);
    EXPECT_EQ(outcome.leaderId, 22);
    EXPECT_EQ(outcome.character, u'Ж');
    EXPECT_EQ(progress.events,
              (std::vector<std::string>{"start 1 20..23", "written 20", "written 21"}));
    // Two leaders were reported as written, yet the old bytes remain: a written event does not
    // mean that the target file has changed.
    EXPECT_EQ(readBytes(leadersFile()), "previous");
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST_F(LeadersFileWriterTest, AFolderThatIsMissingCannotHoldTheFile) {
    const LeadersFileJob job{
        folder.path() / "missing" / "Leaders.txt",
        {},
        recordEntries([](LeaderRecord&, const LeaderSlot&, RandomSource&) {}, CodePage::Latin1)};
    RandomSource random(service, nullptr);
    const LeadersWriteOutcome outcome = writeLeadersFile(job, random, progress);
    EXPECT_EQ(outcome.outcome, RunOutcome::CannotCreate);
    EXPECT_FALSE(outcome.failure.systemText.empty());
    EXPECT_EQ(outcome.failure.kind, FileFailureKind::FolderMissing);
    EXPECT_TRUE(progress.events.empty());
}

TEST(ConsecutiveTypeRanges, FollowOneAnotherAndWrapAsThirtyTwoBitIntegers) {
    // The pairs are the expected first and last ID for land, air and sea, in that order.
    struct Case {
        const char* what;
        std::int32_t first, land, air, sea;
        std::array<std::pair<std::int32_t, std::int32_t>, 3> ranges;
    };
    constexpr std::int32_t kMax = 2147483647;
    // Each type starts after the last ID of the one before, and an empty type ends one below its
    // start. In the wrapping case land takes the two highest IDs, so air begins at the smallest
    // integer, -kMax - 1. In the last case the empty types stay at kMax..kMax - 1: starting them
    // at the wrapped smallest integer would put their last ID at kMax, and the range would read as
    // holding every ID.
    const Case cases[] = {
        {"consecutive", 590000, 2, 0, 3, {{{590000, 590001}, {590002, 590001}, {590002, 590004}}}},
        {"all empty", 590000, 0, 0, 0, {{{590000, 589999}, {590000, 589999}, {590000, 589999}}}},
        {"wraps past the largest",
         kMax - 1,
         2,
         1,
         0,
         {{{kMax - 1, kMax}, {-kMax - 1, -kMax - 1}, {-kMax, -kMax - 1}}}},
        {"empty types after the highest ID",
         kMax,
         1,
         0,
         0,
         {{{kMax, kMax}, {kMax, kMax - 1}, {kMax, kMax - 1}}}},
    };
    for (const Case& c : cases) {
        const std::array<TypeRange, 3> ranges =
            consecutiveTypeRanges(c.first, c.land, c.air, c.sea);
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            // Relies on the type constants being consecutive from kLand, in the order land, air,
            // sea.
            EXPECT_EQ(ranges[i].type, static_cast<std::int32_t>(kLand + i)) << c.what;
            EXPECT_EQ(ranges[i].first, c.ranges[i].first) << c.what << " type " << i;
            EXPECT_EQ(ranges[i].last, c.ranges[i].second) << c.what << " type " << i;
        }
    }
}
