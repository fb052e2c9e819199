// leadergen against the leaders a mod already has: refused collisions, free ranges, first
// IDs at the edges, the check for IDs defined twice, and the files that cannot be read.
#include <gtest/gtest.h>

#include <string>

#include "leadergen_runner.h"
#include "mod_leaders.h"

namespace {

namespace fs = std::filesystem;

// The leaders folder as leadergen names a place in it: with the platform's own separators.
#ifdef _WIN32
#define LEADERS_FOLDER "history\\leaders\\"
#else
// A macro and not a constant, so that it joins the literal after it: LEADERS_FOLDER "GER.txt:2;"
// becomes one string, "history/leaders/GER.txt:2;" here.
#define LEADERS_FOLDER "history/leaders/"
#endif

const fs::path kMod = MOD_FIXTURE;  // IDs 590000-590002, 590005, 590006, 590020; 590001 twice

std::string withMod(std::string args) {
    const std::string placeholder = "{mod}";
    // The search restarts from the beginning after each replacement, so "--mod {mod} --mod {mod}"
    // has both filled in. It ends only because the path does not itself contain {mod}.
    for (std::size_t at = args.find(placeholder); at != std::string::npos;
         at = args.find(placeholder))
        args.replace(at, placeholder.size(), quotedArgument(kMod));
    return args;
}

// In these runs, exit code 2 goes with a refused command line or a collision, and 3 with a --check
// that found IDs defined more than once.
struct ModRunCase {
    const char* name;
    const char* args;
    int exitCode;
    const char* errPart;  // what standard error must say
    const char* outPart;  // what standard output must hold
};

void PrintTo(const ModRunCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenWithMod : public ::testing::TestWithParam<ModRunCase> {};

TEST_P(LeadergenWithMod, RefusesOrReportsAndWritesNothing) {
    const ModRunCase& c = GetParam();
    TempFolder folder;
    // Old content that a run must leave alone: even emptying Leaders.txt before refusing would
    // show as a change.
    writeBytes(folder.path() / "Leaders.txt", "previous");
    const LeadergenResult r = runLeadergen(folder.path(), withMod(c.args));
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    EXPECT_NE(r.out.find(c.outPart), std::string::npos) << r.out;
    EXPECT_EQ(readBytes(folder.path() / "Leaders.txt"), "previous");
    // Leaders.txt is the one file, so a temporary file left behind would make it 2.
    EXPECT_EQ(folder.fileCount(), 1);
}

// From 590019, 5 leaders end at 590019 + 5 - 1 = 590023 and so cross 590020. Giving the mod twice
// reads each of its 6 distinct IDs at least twice, hence 6 reports where one pass gives 1.
// 2147483648 is one past the largest signed 32-bit value, and a run from 2147483647 has no room
// for a second leader. 409999 land and 1 air make 410000, one over the limit; starting at 1 keeps
// them far below the highest ID, so only the count is refused.
INSTANTIATE_TEST_SUITE_P(
    Runs, LeadergenWithMod,
    ::testing::Values(
        ModRunCase{"RunOverAnIdInUse", "--mod {mod} --country GER --land 3", 2,
                   "hold 590000, already defined at ", ""},
        ModRunCase{"CollisionNamesFileAndLine", "--mod {mod} --country GER --land 1 --sea 1", 2,
                   LEADERS_FOLDER "GER.txt:2;", ""},
        ModRunCase{"ModGivenTwiceStillOneCollision",
                   "--mod {mod} --mod {mod} --country GER --land 1", 2, "590000", ""},
        ModRunCase{"CheckListsEveryPlaceOfATwiceDefinedId", "--mod {mod} --check", 3,
                   "1 ID defined more than once", "590001 is defined 2 times:\n  "},
        ModRunCase{"CheckNamesPlacesInReadingOrder", "--mod {mod} --check", 3, "",
                   LEADERS_FOLDER "ENG.txt:30\n  "},
        ModRunCase{"CheckOverTheSameModTwiceDoublesEveryId", "--mod {mod} --mod {mod} --check", 3,
                   "6 IDs defined more than once", "590020 is defined 2 times:"},
        ModRunCase{"CheckNeedsAMod", "--check", 2, "--mod", ""},
        ModRunCase{"PreviewTakesNoMod", "--mod {mod} --preview --country GER", 2, "--preview", ""},
        ModRunCase{"MissingModFolder", "--mod no-such-mod --country GER --land 1", 2,
                   "no-such-mod: no such folder", ""},
        ModRunCase{"CollisionFromAnotherFirstId",
                   "--mod {mod} --first-id 590019 --country GER --land 5", 2,
                   "IDs 590019-590023 hold 590020", ""},
        ModRunCase{"NextFreeNeedsAMod", "--next-free --country GER --land 1", 2, "--mod", ""},
        ModRunCase{"FirstIdZero", "--first-id 0 --country GER --land 1", 2,
                   "--first-id: needs a whole decimal number from 1 to 2147483647", ""},
        ModRunCase{"FirstIdNegative", "--first-id -590000 --country GER --land 1", 2, "--first-id",
                   ""},
        ModRunCase{"FirstIdPastThirtyTwoBits", "--first-id 2147483648 --country GER --land 1", 2,
                   "--first-id", ""},
        ModRunCase{"RangePastTheHighestId", "--first-id 2147483647 --country GER --land 1 --sea 1",
                   2, "ends at 2147483647 at the latest", ""},
        ModRunCase{"MoreLeadersThanARunHolds", "--first-id 1 --country GER --land 409999 --air 1",
                   2, "at most 409999 leaders", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct PlacementCase {
    const char* name;
    const char* args;
    const char* firstEntry;  // the file's first line
    const char* lastEntry;   // the last entry's opening line
    const char* errPart;     // what standard error says about the range
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(LeadergenPlacement, WritesTheRunWhereItWasPlaced) {
    const PlacementCase& c = GetParam();
    TempFolder folder;
    // The cases leave out --country, as GER is added to each. The folder starts empty, so the
    // Leaders.txt read back is this run's.
    const LeadergenResult r = runLeadergen(folder.path(), withMod(c.args) + " --country GER");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    const std::string text = readBytes(folder.path() / "Leaders.txt");
    EXPECT_EQ(text.substr(0, text.find("\r\n")), c.firstEntry);
    // The CRLF put before the text lets the very first line match too, as LowestFirstId needs,
    // where the first entry is also the last. With a CRLF on both sides the line must match whole:
    // "1 = {" is not found in "11 = {".
    EXPECT_NE(("\r\n" + text).rfind(std::string("\r\n") + c.lastEntry + "\r\n"), std::string::npos);
}

// With 590005 and 590006 taken, 3 leaders do not fit in 590003-590004 and move on to
// 590007-590009. Asked from 590006, 14 leaders do not fit in 590007-590019, which holds 13, so
// they start after 590020 and end at 590021 + 13 = 590034. 12 leaders from 590008 end at 590019,
// right before 590020, and stay where asked. Two leaders from 2147483646 use up the last two IDs.
INSTANTIATE_TEST_SUITE_P(
    Runs, LeadergenPlacement,
    ::testing::Values(
        // 590003 is commented out and 590004 nested: both are free.
        PlacementCase{"NextFreeCountsNoCommentsOrNestedKeys",
                      "--mod {mod} --next-free --land 1 --air 1", "590003 = {", "590004 = {",
                      "hold 590000 ("},
        PlacementCase{"NextFreeTakesARangeForTheWholeRun",
                      "--mod {mod} --next-free --land 2 --sea 1", "590007 = {", "590009 = {",
                      "the run takes 590007-590009"},
        PlacementCase{"NextFreeFromTheFirstIdAsked",
                      "--mod {mod} --next-free --first-id 590006 --land 14", "590021 = {",
                      "590034 = {", "the run takes 590021-590034"},
        PlacementCase{"NextFreeWhereAskedWhenFree",
                      "--mod {mod} --next-free --first-id 590008 --air 12", "590008 = {",
                      "590019 = {", "the run takes 590008-590019, free as asked"},
        PlacementCase{"FreeRunNeedsNoMove", "--mod {mod} --first-id 590021 --land 2", "590021 = {",
                      "590022 = {", ""},
        PlacementCase{"FirstIdWithoutAMod", "--first-id 1000000 --land 2 --sea 1", "1000000 = {",
                      "1000002 = {", ""},
        PlacementCase{"LowestFirstId", "--first-id 1 --air 1", "1 = {", "1 = {", ""},
        PlacementCase{"EndsOnTheHighestId", "--first-id 2147483646 --land 1 --sea 1",
                      "2147483646 = {", "2147483647 = {", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeadergenWithMod, CheckOfAModWithoutTwiceDefinedIdsExitsWithZero) {
    TempFolder mod;
    // Neither the 1 nested in 2 nor the 2 in the comment is a definition; counting either would
    // make an ID defined twice and the exit code 3.
    writeLeaders(mod.path(), "GER.txt", "1 = { }\n2 = { 1 = { } }\n# 2 = {\n");
    const LeadergenResult r =
        runLeadergen(mod.path(), "--mod " + quotedArgument(mod.path()) + " --check");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("2 leader IDs in 1 files, 0 IDs defined more than once"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(mod.fileCount(), 1);
}

TEST(LeadergenWithMod, NoFreeRangeLeftIsRefused) {
    TempFolder mod;
    // The two IDs split what is left from 2147483590 into a gap of 10 before 2147483600 and one of
    // 46 between them, with nothing after the last. So 48 in a row fit nowhere, though 56 IDs are
    // free in total.
    writeLeaders(mod.path(), "GER.txt", "2147483600 = { }\n2147483647 = { }\n");
    const LeadergenResult r = runLeadergen(
        mod.path(), "--mod . --next-free --first-id 2147483590 --country GER --land 48");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("no 48 free IDs in a row from 2147483590 to 2147483647"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(mod.fileCount(), 1);
}

TEST(LeadergenWithMod, FileThatDoesNotParseIsNamedWithItsLine) {
    TempFolder mod;
    writeLeaders(mod.path(), "GER.txt", "1 = { }\r\n2 = {\r\n\tname = \"Hans\r\n");
    const LeadergenResult r = runLeadergen(mod.path(), "--mod . --country GER --land 1");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(LEADERS_FOLDER "GER.txt:3: the quoted text opened on this line is "
                                        "never closed"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(mod.path() / "Leaders.txt"));
}

TEST(LeadergenWithMod, TheFileBeingReplacedDoesNotCount) {
    // Regenerating GER.txt in place: its own old IDs are about to go.
    TempFolder mod;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n590001 = { }\n");
    writeLeaders(mod.path(), "ENG.txt", "590002 = { }\n");
    // Two leaders from the default first ID take 590000-590001, just what the old GER.txt holds,
    // so the run succeeds only if the -o target is left out of the mod's count.
    const LeadergenResult r =
        runLeadergen(mod.path(), "--mod . --country GER --land 2 -o history/leaders/GER.txt");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string text = readBytes(mod.path() / "history" / "leaders" / "GER.txt");
    EXPECT_EQ(text.rfind("590000 = {\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n590001 = {\r\n"), std::string::npos);

    // ENG.txt's 590002 still counts.
    EXPECT_EQ(runLeadergen(mod.path(), "--mod . --country GER --land 3 -o history/leaders/GER.txt")
                  .exitCode,
              2);
}

}  // namespace
