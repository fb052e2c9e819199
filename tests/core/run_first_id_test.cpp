// A run placed at another first ID: its types follow on from it, and it has the same room
// as a run from 590000, as far as 32-bit IDs reach.
#include <gtest/gtest.h>

#include <string>

#include "catalogs.h"
#include "fake_dialog.h"
#include "generation_run.h"
#include "system_random.h"
#include "temp_folder.h"

using namespace leadercore;

namespace {

struct FirstIdCase {
    const char* name;
    std::int32_t firstId;
    std::int32_t land, air, sea;
    Refusal refusal;
    const char* firstEntry;  // the file's first line, when written
    const char* lastEntry;   // the last entry's opening line
};

void PrintTo(const FirstIdCase& c, std::ostream* os) {
    *os << c.name;
}

class RunFirstId : public ::testing::TestWithParam<FirstIdCase> {};

TEST_P(RunFirstId, PlacesTheRunOrRefusesItsRange) {
    const FirstIdCase& c = GetParam();
    TempFolder folder;
    FakeDialog dialog;
    dialog.snapshot.countryTag = u"GER";
    dialog.snapshot.landCount = c.land;
    dialog.snapshot.airCount = c.air;
    dialog.snapshot.seaCount = c.sea;
    SystemRandom random;
    CodePage codePage = CodePage::Latin1;
    const std::filesystem::path file = folder.path() / "Leaders.txt";
    GenerationRun run(dialog.ops(), catalog::fullCatalog(), random, codePage, file);

    const RunResult result = run.generate(c.firstId);
    EXPECT_EQ(result.refusal, c.refusal);
    if (c.refusal != Refusal::None) {
        EXPECT_EQ(result.outcome, RunOutcome::Refused);
        EXPECT_FALSE(std::filesystem::exists(file));
        return;
    }
    ASSERT_EQ(result.outcome, RunOutcome::Completed);
    const std::string text = readBytes(file);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.firstEntry);
    EXPECT_NE(("\r\n" + text).rfind(std::string("\r\n") + c.lastEntry + "\r\n"), std::string::npos);
}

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

TEST(RunFirstId, PreviewAfterAPlacedRunChecksThatRunsRoom) {
    TempFolder folder;
    FakeDialog dialog;
    dialog.snapshot.countryTag = u"GER";
    SystemRandom random;
    CodePage codePage = CodePage::Latin1;
    GenerationRun run(dialog.ops(), catalog::fullCatalog(), random, codePage,
                      folder.path() / "Leaders.txt");
    dialog.snapshot.landCount = 1;
    ASSERT_EQ(run.generate(2000000).outcome, RunOutcome::Completed);
    // From the sea range's first ID, 2000001, the room ends at 2409999 as it did for the run.
    dialog.snapshot.landCount = 300000;
    EXPECT_EQ(run.preview().outcome, RunOutcome::Completed);
    dialog.snapshot.landCount = 409999;
    EXPECT_EQ(run.preview().refusal, Refusal::CountsOutOfRange);
}

}  // namespace
