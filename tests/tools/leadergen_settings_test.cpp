// leadergen --settings FILE: the file's keys are the long options, the command line wins,
// and a key or value the options refuse is named with its line, exit 2, nothing written.
#include <gtest/gtest.h>

#include <string>

#include "leadergen_runner.h"

namespace {

// Must stay in step with kSameOptions, key for key, since the tests expect both to give the same
// bytes. The seed is 2^64 - 1, past TOML's signed 64-bit integers, so it is written as a string.
constexpr const char* kSettings =
    "country = \"SOV\"\n"
    "style = \"russian\"\n"
    "land = 4\n"
    "air = 2\n"
    "skill = 7\n"
    "no-old-guard = true\n"
    "portraits = \"same=12\"\n"
    "seed = \"18446744073709551615\"\n";
// The seed is given here too: without a fixed one, two runs could not be compared byte by byte.
constexpr const char* kSameOptions =
    "--country SOV --style russian --land 4 --air 2 --skill 7 --no-old-guard "
    "--portraits same=12 --seed 18446744073709551615";

// Runs leadergen in a fresh folder and returns the bytes of its Leaders.txt. s.toml is written in
// any case, but counts only when `args` names it. The exit status is checked with EXPECT, as
// gtest's ASSERT macros cannot be used in a function that returns a value.
std::string fileOf(const std::string& args, const std::string& settings) {
    const TempFolder folder;
    writeBytes(folder.path() / "s.toml", settings);
    const LeadergenResult r = runLeadergen(folder.path(), args);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return readBytes(folder.path() / "Leaders.txt");
}

TEST(LeadergenSettings, FileGivesTheBytesOfTheSameOptions) {
    const std::string fromFile = fileOf("--settings s.toml", kSettings);
    // Two empty results would compare equal and prove nothing.
    ASSERT_FALSE(fromFile.empty());
    EXPECT_EQ(fromFile, fileOf(kSameOptions, ""));
}

TEST(LeadergenSettings, CommandLineWinsOverTheFile) {
    // Only land and seed are overridden, so air = 2 must still come from the file: 1 + 2 = 3
    // leaders instead of 4 + 2 = 6.
    EXPECT_EQ(fileOf("--settings s.toml --land 1 --seed 5", kSettings),
              fileOf("--country SOV --style russian --land 1 --air 2 --skill 7 --no-old-guard "
                     "--portraits same=12 --seed 5",
                     ""));
}

struct RefusedFile {
    // Becomes part of the gtest name: letters and digits only, and unique in the list.
    const char* name;
    const char* text;
    const char* said;  // what standard error holds
};

void PrintTo(const RefusedFile& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenSettingsRefusal : public ::testing::TestWithParam<RefusedFile> {};

TEST_P(LeadergenSettingsRefusal, NamesFileLineAndKeyAndWritesNothing) {
    const RefusedFile& c = GetParam();
    const TempFolder folder;
    writeBytes(folder.path() / "s.toml", c.text);
    // An older result that must survive: a refused run may neither empty nor replace it.
    writeBytes(folder.path() / "Leaders.txt", "previous");
    const LeadergenResult r = runLeadergen(folder.path(), "--settings s.toml");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(folder.path() / "Leaders.txt"), "previous");
}

INSTANTIATE_TEST_SUITE_P(
    Files, LeadergenSettingsRefusal,
    ::testing::Values(
        RefusedFile{"UnknownKey", "country = \"GER\"\nlands = 3\n", "s.toml:2: lands:"},
        RefusedFile{"ShortOptionIsNoKey", "country = \"GER\"\no = \"x.txt\"\n", "s.toml:2: o:"},
        RefusedFile{"CommandOnlyKey", "country = \"GER\"\n\ncheck = true\n", "s.toml:3: check:"},
        RefusedFile{"SkillOutOfRange", "country = \"GER\"\nskill = 11\n",
                    "s.toml:2: skill: needs a whole decimal number from 0 to 10"},
        RefusedFile{"UnknownStyle", "style = \"klingon\"\ncountry = \"GER\"\n", "s.toml:1: style:"},
        RefusedFile{"NumberAsList", "country = \"GER\"\nland = [1, 2]\n", "s.toml:2: land:"},
        RefusedFile{"ModNotAList", "country = \"GER\"\nmod = \"hoi3\"\n", "s.toml:2: mod:"},
        RefusedFile{"Fraction", "country = \"GER\"\nland = 2.5\n", "s.toml:2: land:"},
        RefusedFile{"SeedPastTwoToTheSixtyFour",
                    "country = \"GER\"\nseed = \"18446744073709551616\"\n", "s.toml:2: seed:"},
        RefusedFile{"NoToml", "country = \"GER\"\nland =\n", "s.toml:2:"},
        RefusedFile{"PlanIsNoSettingsFile", "land = 1\n[GER]\nair = 2\n", "s.toml:2: [GER]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeadergenSettings, GivesWhatTheCommandLinesChecksNeed) {
    const TempFolder folder;
    // A TOML literal string, quoted as the shell would.
    writeBytes(folder.path() / "s.toml",
               "country = \"GER\"\nland = 2\nmod = [" + quotedArgument(MOD_FIXTURE) + "]\n");
    // Country, count and mod come from the file alone, so the checks must see the merged settings,
    // not just the command line.
    const LeadergenResult r = runLeadergen(folder.path(), "--settings s.toml --next-free");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(LeadergenSettings, UnreadableFileIsRefused) {
    const TempFolder folder;
    const LeadergenResult r = runLeadergen(folder.path(), "--settings missing.toml");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("missing.toml: cannot be read"), std::string::npos) << r.err;
    // No earlier file was put here, so the refused run must not leave one.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Leaders.txt"));
}

}  // namespace
