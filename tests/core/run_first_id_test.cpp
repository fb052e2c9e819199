// A run placed at another first ID: its types follow on from it, and it has the same room
// as a run from 590000, as far as 32-bit IDs reach.
#include <gtest/gtest.h>

#include <string>

#include "catalog/catalogs.h"
#include "random/system_random.h"
#include "runs/generation_run.h"
#include "runs/generation_settings.h"
#include "runs/run_plan.h"
#include "temp_folder.h"

using namespace leadercore;

namespace {

// One row gives the three counts and the first ID. With a refusal other than None there is no
// file, so both entry fields stay empty and are not read.
struct FirstIdCase {
    const char* name;
    std::int32_t firstId;
    std::int32_t land, air, sea;
    Refusal refusal;
    const char* firstEntry;  // the file's first line, when written
    const char* lastEntry;   // the last entry's opening line
};

// The run needs a progress receiver, but only the file's text matters here, so each report is
// dropped.
struct ProgressUnseen final : LeadersRunProgress {
    void typeStarted(const TypeRange&) override {}
    void leaderWritten(std::int32_t) override {}
    void typeFinished(const TypeRange&) override {}
};

void PrintTo(const FirstIdCase& c, std::ostream* os) {
    *os << c.name;
}

class RunFirstId : public ::testing::TestWithParam<FirstIdCase> {};

TEST_P(RunFirstId, PlacesTheRunOrRefusesItsRange) {
    const FirstIdCase& c = GetParam();
    TempFolder folder;
    GenerationSettings settings;
    settings.countryTag = u"GER";
    settings.landCount = c.land;
    settings.airCount = c.air;
    settings.seaCount = c.sea;
    settings.firstId = c.firstId;
    SystemRandom service;
    RandomSource random(service, [] {});
    const std::filesystem::path file = folder.path() / "Leaders.txt";

    const PlannedRun planned = planRun(generationRequest(settings), catalog::fullCatalog());
    EXPECT_EQ(planned.check.refusal.check, c.refusal);
    // A refused request must carry no plan, and the test ends here because there is nothing to
    // write.
    if (c.refusal != Refusal::None) {
        EXPECT_FALSE(planned.plan);
        return;
    }
    ASSERT_TRUE(planned.plan);
    ProgressUnseen progress;
    const LeadersWriteOutcome written = writeRun(*planned.plan, catalog::fullCatalog(), random,
                                                 progress, file, [](std::uint16_t) {});
    ASSERT_EQ(written.outcome, RunOutcome::Completed);
    const std::string text = readBytes(file);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.firstEntry);
    // The line end put before the text lets an entry on the very first line match too, as in
    // HighestIdAlone, where the first entry is also the last. Without it, that search would find
    // nothing.
    EXPECT_NE(("\r\n" + text).rfind(std::string("\r\n") + c.lastEntry + "\r\n"), std::string::npos);
}

// Three leaders from 2147483645 end on 2147483647, the highest signed 32-bit ID, and a fourth is
// refused. From 5, 409999 + 1 = 410000 leaders is one more than a run holds. Counts of 3 and -1
// are refused although their total of 2 would fit.
INSTANTIATE_TEST_SUITE_P(
    Ranges, RunFirstId,
    ::testing::Values(FirstIdCase{"LowestFirstId", 1, 1, 1, 1, Refusal::None, "1 = {", "3 = {"},
                      FirstIdCase{"PastTheWindowsLimit", 1000000, 2, 0, 1, Refusal::None,
                                  "1000000 = {", "1000002 = {"},
                      FirstIdCase{"EndsOnTheHighestId", 2147483645, 1, 1, 1, Refusal::None,
                                  "2147483645 = {", "2147483647 = {"},
                      FirstIdCase{"OneIdPastTheHighest", 2147483645, 2, 1, 1,
                                  Refusal::CountsOutOfRange, "", ""},
                      FirstIdCase{"HighestIdAlone", 2147483647, 0, 0, 1, Refusal::None,
                                  "2147483647 = {", "2147483647 = {"},
                      FirstIdCase{"MoreLeadersThanARunHoldsFromHere", 5, 409999, 0, 1,
                                  Refusal::CountsOutOfRange, "", ""},
                      FirstIdCase{"NegativeCountStillRefused", 1000000, 3, -1, 0,
                                  Refusal::CountsOutOfRange, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is taken from the first run's start, 2000000, and not from the preview's own. 2000001
// + 300000 = 2300001 stays below 2409999, while 2000001 + 409999 = 2410000 passes it by one. A
// limit computed afresh from 2000001 would be one higher and let the second request through.
TEST(RunFirstId, PreviewAfterAPlacedRunChecksThatRunsRoom) {
    GenerationSettings settings;
    settings.countryTag = u"GER";
    settings.landCount = 1;
    settings.firstId = 2000000;
    const PlannedRun planned = planRun(generationRequest(settings), catalog::fullCatalog());
    ASSERT_TRUE(planned.plan);
    // From the sea range's first ID, 2000001, the room ends at 2409999 as it did for the run.
    settings.firstId = planned.plan->ranges.back().first;
    EXPECT_EQ(settings.firstId, 2000001);
    const std::int64_t limit = lastIdLimitFrom(2000000);
    settings.landCount = 300000;
    EXPECT_FALSE(
        checkRunRequest(generationRequest(settings), catalog::fullCatalog(), limit).refused());
    settings.landCount = 409999;
    EXPECT_EQ(
        checkRunRequest(generationRequest(settings), catalog::fullCatalog(), limit).refusal.check,
        Refusal::CountsOutOfRange);
}

}  // namespace
