// leadergen --plan FILE: one file per country table, the ranges one after another, seeds
// made per country from the plan's, and all files replaced only when all were written.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "leadergen_runner.h"
#include "mod_leaders.h"
#include "temp_folder.h"

namespace {

// Keys above the tables apply to each country unless its table sets its own. GER gets 3 land, 1
// air and 2 sea, AUS 3 land and 1 air, TEX 2 land and 1 air: 6 + 4 + 3 = 13 leaders, so the ranges
// start at 590000, 590006 and 590010.
constexpr const char* kPlan =
    "seed = 42\n"
    "style = \"german\"\n"
    "land = 3\n"
    "air = 1\n"
    "\n"
    "[GER]\n"
    "sea = 2\n"
    "\n"
    "[AUS]\n"
    "\n"
    "[TEX]\n"
    "land = 2\n"
    "seed = 7\n";

std::vector<std::int64_t> idsIn(const std::string& text) {
    std::vector<std::int64_t> ids;
    // The first group admits the opening entry, which has no newline before it, and keeps out
    // indented keys. The second is the digits alone.
    const std::regex entry("(^|\n)([0-9]+) = \\{\r\n");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry);
         it != std::sregex_iterator(); ++it)
        ids.push_back(std::stoll((*it)[2]));
    return ids;
}

std::vector<std::int64_t> idRange(std::int64_t first, std::int64_t count) {
    std::vector<std::int64_t> ids;
    for (std::int64_t id = first; id < first + count; ++id) ids.push_back(id);
    return ids;
}

// The strings keep their key as well as the name, as the sets are only compared with each other;
// order and repeated names are lost.
std::set<std::string> namesIn(const std::string& text) {
    std::set<std::string> names;
    const std::regex name("\tname = \"[^\"]*\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), name);
         it != std::sregex_iterator(); ++it)
        names.insert(it->str());
    return names;
}

class LeadergenPlan : public ::testing::Test {
  protected:
    // Each call overwrites plan.toml but leaves what an earlier run wrote, which the test that
    // runs one plan twice builds on.
    LeadergenResult plan(const std::string& text, const std::string& args = {}) {
        writeBytes(folder.path() / "plan.toml", text);
        return runLeadergen(folder.path(), "--plan plan.toml " + args);
    }
    std::string file(const char* name) { return readBytes(folder.path() / name); }

    TempFolder folder;
};

TEST_F(LeadergenPlan, WritesOneFilePerCountryTheirRangesOneAfterAnother) {
    const LeadergenResult r = plan(kPlan);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "GER GER.txt 590000-590005\nAUS AUS.txt 590006-590009\n"
              "TEX TEX.txt 590010-590012\n");
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(idsIn(file("GER.txt")), idRange(590000, 6));
    EXPECT_EQ(idsIn(file("AUS.txt")), idRange(590006, 4));
    EXPECT_EQ(idsIn(file("TEX.txt")), idRange(590010, 3));
    EXPECT_NE(file("AUS.txt").find("country = AUS\r\n"), std::string::npos);
}

TEST_F(LeadergenPlan, IsReproducibleAndCountriesOfOneStyleDrawApart) {
    ASSERT_EQ(plan(kPlan).exitCode, 0);
    const std::string ger = file("GER.txt");
    const std::string aus = file("AUS.txt");
    // A fresh folder, so that the second run can find nothing of the first; equal files then come
    // from the same plan and seed.
    const TempFolder again;
    writeBytes(again.path() / "plan.toml", kPlan);
    ASSERT_EQ(runLeadergen(again.path(), "--plan plan.toml").exitCode, 0);
    EXPECT_EQ(readBytes(again.path() / "GER.txt"), ger);
    EXPECT_EQ(readBytes(again.path() / "AUS.txt"), aus);
    EXPECT_NE(namesIn(ger), namesIn(aus));
}

TEST_F(LeadergenPlan, ATablesOwnKeysAndSeedWin) {
    ASSERT_EQ(plan(kPlan).exitCode, 0);
    const TempFolder alone;
    // The single run spells out what TEX should end up with: its own land = 2 and seed = 7, air
    // and style from the top, and the first ID after GER's 6 and AUS's 4. Equal bytes mean that a
    // table's seed works just as --seed does.
    const LeadergenResult r = runLeadergen(
        alone.path(), "--country TEX --style german --land 2 --air 1 --seed 7 --first-id 590010");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(file("TEX.txt"), readBytes(alone.path() / "Leaders.txt"));
}

TEST_F(LeadergenPlan, GoesToTheOutFolder) {
    std::filesystem::create_directories(folder.path() / "mod" / "history" / "leaders");
    const LeadergenResult r = plan(kPlan, "--out mod/history/leaders");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(entryNames(folder.path() / "mod" / "history" / "leaders"),
              (std::set<std::string>{"AUS.txt", "GER.txt", "TEX.txt"}));
}

TEST_F(LeadergenPlan, OneUnwrittenFileKeepsEveryPreviousFileAndLeavesNothing) {
    writeBytes(folder.path() / "GER.txt", "previous");
    std::filesystem::create_directories(folder.path() / "AUS.txt");  // no file can go there
    // TEX, the country after, is under way as AUS fails.
    writeBytes(folder.path() / "TEX.txt", "previous");
    const LeadergenResult r = plan(kPlan);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("AUS.txt"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(file("GER.txt"), "previous");
    EXPECT_EQ(file("TEX.txt"), "previous");
    // AUS.txt here is the folder made above; the list also rules out temporary files left for GER
    // and TEX.
    EXPECT_EQ(entryNames(folder.path()),
              (std::set<std::string>{"AUS.txt", "GER.txt", "TEX.txt", "plan.toml"}));
}

TEST_F(LeadergenPlan, TheModsIdsAreLeftFreeAndItsOwnFilesAreReplaced) {
    const std::filesystem::path mod = folder.path() / "mod";
    // 590001 leaves only 590000 free before it, so GER's 6 leaders move on to 590002-590007.
    // OLD.txt is no file of the plan, so its ID counts in both runs.
    writeLeaders(mod, "OLD.txt", "590001 = {\n}\n");
    const std::string args = "--out mod/history/leaders --mod mod --next-free";
    ASSERT_EQ(plan(kPlan, args).exitCode, 0);
    EXPECT_EQ(idsIn(readBytes(mod / "history" / "leaders" / "GER.txt")), idRange(590002, 6));
    // Run again: the plan's own files are about to go, so their IDs are free to it.
    const LeadergenResult again = plan(kPlan, args);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const std::string first = again.out.substr(0, again.out.find('\n'));
    EXPECT_EQ(first.substr(0, 4), "GER ") << first;
    // The last 14 characters are the blank, two IDs of 6 digits and the hyphen. Had the IDs in
    // GER.txt counted, the range would have moved past them.
    EXPECT_EQ(first.substr(first.size() - 14), " 590002-590007") << first;
}

TEST_F(LeadergenPlan, ARangeTakenWithoutNextFreeIsRefusedAndNothingWritten) {
    // 590007 lies in AUS's range, 590006-590009, and not in GER's, so a collision of a later
    // country must also stop the files before it.
    writeLeaders(folder.path() / "mod", "OLD.txt", "590007 = {\n}\n");
    const LeadergenResult r = plan(kPlan, "--mod mod");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("590007"), std::string::npos) << r.err;
    EXPECT_EQ(entryNames(folder.path()), (std::set<std::string>{"mod", "plan.toml"}));
}

struct RefusedPlan {
    const char* name;
    const char* text;
    const char* said;
};

void PrintTo(const RefusedPlan& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenPlanRefusal : public LeadergenPlan,
                             public ::testing::WithParamInterface<RefusedPlan> {};

TEST_P(LeadergenPlanRefusal, NamesWhereAndWritesNothing) {
    const LeadergenResult r = plan(GetParam().text);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(GetParam().said), std::string::npos) << r.err;
    EXPECT_EQ(entryNames(folder.path()), std::set<std::string>{"plan.toml"});
}

INSTANTIATE_TEST_SUITE_P(
    Plans, LeadergenPlanRefusal,
    ::testing::Values(RefusedPlan{"NoTables", "land = 3\n", "plan.toml: a plan needs a table"},
                      RefusedPlan{"UnknownKeyInATable", "land = 3\n[GER]\nair = 1\nlands = 2\n",
                                  "plan.toml:4: lands"},
                      RefusedPlan{"UnknownTag", "land = 3\n[GER]\n[XQZ]\n", "XQZ"},
                      RefusedPlan{"CountryTwice", "land = 3\n[GER]\n[ger]\n", "plan.toml:3: [ger]"},
                      RefusedPlan{"LaterCountryRefused", "land = 3\n[GER]\n[ENG]\nskill = 11\n",
                                  "plan.toml:4: skill"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
