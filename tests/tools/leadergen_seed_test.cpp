// Seeded runs: the same seed gives the same bytes, on every run and on every platform.
// The Linux and the Windows suites compare their files with the same digests below.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "leadergen_runner.h"
#include "mods/defined_ids.h"

namespace {

// FNV-1a, 64 bits: enough to tell two files apart, and the same code on both platforms.
std::string digest(const std::string& bytes) {
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= kPrime;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

// The IDs the file defines, as a mod's reader sees them: a valid file parses and holds
// `count` consecutive IDs from 590000 on.
void expectValidLeaderFile(const std::string& text, int count) {
    const modids::DefinedIds defined = modids::scanDefinedIds(text);
    ASSERT_FALSE(defined.error) << "on line " << defined.error->line;
    ASSERT_EQ(static_cast<int>(defined.ids.size()), count);
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(defined.ids[static_cast<std::size_t>(i)].id, 590000 + i);
}

struct SeedCase {
    const char* name;
    const char* args;
    int entries;
    // A deliberate change of what a seed draws, or of the file's form, changes these.
    const char* digest;
};

void PrintTo(const SeedCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenSeed : public ::testing::TestWithParam<SeedCase> {};

TEST_P(LeadergenSeed, GivesTheSameBytesEveryRunOnEveryPlatform) {
    const SeedCase& c = GetParam();
    TempFolder first, second;
    ASSERT_EQ(runLeadergen(first.path(), c.args).exitCode, 0);
    ASSERT_EQ(runLeadergen(second.path(), c.args).exitCode, 0);
    const std::string text = readBytes(first.path() / "Leaders.txt");
    EXPECT_EQ(text, readBytes(second.path() / "Leaders.txt"));
    expectValidLeaderFile(text, c.entries);
    EXPECT_EQ(digest(text), c.digest);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LeadergenSeed,
    ::testing::Values(
        SeedCase{"ChineseNamesNormalTraits",
                 "--seed 42 --country CHI --style chinese --traits normal --max-traits 6 "
                 "--land 2000 --air 500 --sea 500",
                 3000, "f1b777378fca5391"},
        SeedCase{"FrenchSurnamesPortraitSet",
                 "--seed 18446744073709551615 --country FRA --style french --name surname "
                 "--portraits set=GER --land 250 --sea 50",
                 300, "7aa260dd61ac79eb"},
        SeedCase{"EnglishUniformSixTraits",
                 "--seed 7 --country ENG --max-traits 6 --no-old-guard --land 300 --air 100 "
                 "--sea 100",
                 500, "c1bbb17a68085ac6"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeadergenSeed, DifferentSeedsGiveDifferentFiles) {
    TempFolder first, second;
    const std::string settings = " --country GER --style german --land 200";
    ASSERT_EQ(runLeadergen(first.path(), "--seed 1" + settings).exitCode, 0);
    ASSERT_EQ(runLeadergen(second.path(), "--seed 2" + settings).exitCode, 0);
    const std::string one = readBytes(first.path() / "Leaders.txt");
    const std::string two = readBytes(second.path() / "Leaders.txt");
    EXPECT_NE(one, two);
    expectValidLeaderFile(one, 200);
    expectValidLeaderFile(two, 200);
}

TEST(LeadergenSeed, SeededPreviewRepeats) {
    TempFolder folder;
    const std::string args = "--preview --seed 7 --country ENG";
    const LeadergenResult first = runLeadergen(folder.path(), args);
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(runLeadergen(folder.path(), args).out, first.out);
    EXPECT_EQ(first.out.rfind("0 = {\r\n", 0), 0u);
}

}  // namespace
