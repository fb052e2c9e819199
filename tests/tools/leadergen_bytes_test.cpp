// leadergen given bytes that are no UTF-8 (in paths and in the tag, as a Linux shell passes
// them) and a help text it cannot write: each is a clear refusal or a working run that names
// the bytes escaped, never an abort. POSIX shells only: printf makes the bytes.
#include <gtest/gtest.h>

#include <string>

#include "leadergen_runner.h"
#include "mod_leaders.h"

namespace {

namespace fs = std::filesystem;

struct BytesCase {
    const char* name;
    const char* args;
    int exitCode;
    const char* errPart;
};

void PrintTo(const BytesCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenBytes : public ::testing::TestWithParam<BytesCase> {};

TEST_P(LeadergenBytes, AreRefusedOrNamedEscaped) {
    const BytesCase& c = GetParam();
    TempFolder folder;
    const LeadergenResult r = runLeadergen(folder.path(), c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, LeadergenBytes,
    ::testing::Values(BytesCase{"OutputInAFolderNamedWithNoUtf8",
                                "--country GER --land 1 -o \"$(printf '/nonexistent\\377/x.txt')\"",
                                1, "cannot create /nonexistent\\xFF/x.txt"},
                      BytesCase{"ModFolderNamedWithNoUtf8",
                                "--mod \"$(printf 'mod\\377')\" --check", 2,
                                "leadergen: mod\\xFF: no such folder"},
                      BytesCase{"TagWithAByteThatIsNoUtf8",
                                "--country \"$(printf 'G\\377R')\" --custom-country --land 1", 2,
                                "--country G\\xFFR is not UTF-8 text"},
                      BytesCase{"HelpToAFullDevice", "--help >/dev/full", 1,
                                "cannot write the help to standard output"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeadergenBytes, ModFilesNamedWithNoUtf8AreReadAndNamedEscaped) {
    TempFolder folder;
    const fs::path mod = folder.path() / "mod\xFF";
    writeLeaders(mod, "GER\xFE.txt", "1 = { }\n");
    writeLeaders(mod, "ENG.txt", "1 = { }\n");
    const LeadergenResult r = runLeadergen(folder.path(), "--mod \"$(printf 'mod\\377')\" --check");
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.out.find("  mod\\xFF/history/leaders/GER\\xFE.txt:1\n"), std::string::npos)
        << r.out;
}

}  // namespace
