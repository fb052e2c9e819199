// leadergen's --check and --next-free against mod files built by the test, whose defined
// IDs the test counts itself: bytes of any code page around the braces, and folder and
// file names spelt in any case.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "leadergen_runner.h"
#include "mod_id_count.h"
#include "mod_leaders.h"

namespace {

namespace fs = std::filesystem;

struct DefinedFile {
    std::string bytes;
    std::set<std::int64_t> ids;  // what the game reads in `bytes`
};

// 100 entries with a Windows-1252 letter right before the closing brace.
DefinedFile windows1252Names() {
    DefinedFile file;
    for (std::int64_t id = 730000; id < 730100; ++id) {
        file.bytes += std::to_string(id) + " = { name = Andr\xE9}\r\n";
        file.ids.insert(id);
    }
    return file;
}

// A reader that pairs bytes as GBK swallows the brace after \xE9 and the one after \x81,
// and so takes 900001 and 900002 for keys inside 900000.
DefinedFile constructedFile() {
    return {"900000 = { name = Andr\xE9}\n900001 = { }\n900002 = { t = X\x81{ } }\n",
            {900000, 900001, 900002}};
}

// The last byte of a UTF-8 letter before a brace, and a GBK trail byte that is one.
DefinedFile utf8AndGbkBraces() {
    return {"1000 = { name = Jos\xC3\xA9}\n1001 = { a = \xBF\x7D\n1002 = { }\n",
            {1000, 1001, 1002}};
}

struct CountCase {
    const char* name;
    DefinedFile (*file)();
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenReadsAsTheGame : public ::testing::TestWithParam<CountCase> {};

TEST_P(LeadergenReadsAsTheGame, CountsAndSkipsEveryDefinedId) {
    const DefinedFile file = GetParam().file();
    TempFolder mod;
    writeLeaders(mod.path(), "GER.txt", file.bytes);

    const LeadergenResult check = runLeadergen(mod.path(), "--mod . --check");
    EXPECT_EQ(check.exitCode, 0) << check.err;
    EXPECT_NE(check.err.find(std::to_string(file.ids.size()) + " leader IDs in 1 files"),
              std::string::npos)
        << check.err;

    const std::int64_t from = *file.ids.begin();
    const std::int64_t free = firstFreeRange(file.ids, from, 2);
    const LeadergenResult run =
        runLeadergen(mod.path(), "--mod . --next-free --country GER --land 2 --first-id " +
                                     std::to_string(from));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string text = readBytes(mod.path() / "Leaders.txt");
    EXPECT_EQ(text.rfind(std::to_string(free) + " = {\r\n", 0), 0u) << text.substr(0, 20);
}

INSTANTIATE_TEST_SUITE_P(Files, LeadergenReadsAsTheGame,
                         ::testing::Values(CountCase{"Windows1252Names", windows1252Names},
                                           CountCase{"ConstructedFile", constructedFile},
                                           CountCase{"Utf8AndGbkBraces", utf8AndGbkBraces}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeadergenReadsAsTheGame, FindsFoldersAndFilesSpeltInAnyCase) {
    TempFolder mod;
    fs::create_directories(mod.path() / "History" / "Leaders");
    writeBytes(mod.path() / "History" / "Leaders" / "GER.TXT", "590000 = { }\n590001 = { }\n");
    const LeadergenResult check = runLeadergen(mod.path(), "--mod . --check");
    EXPECT_NE(check.err.find("2 leader IDs in 1 files"), std::string::npos) << check.err;

    const LeadergenResult run =
        runLeadergen(mod.path(), "--mod . --next-free --country GER --land 1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readBytes(mod.path() / "Leaders.txt").rfind("590002 = {\r\n", 0), 0u);
}

}  // namespace
