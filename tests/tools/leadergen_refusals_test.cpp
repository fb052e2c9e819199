// Every refusal of leadergen is one line that begins "leadergen: ", the command line's own
// refusals included, so that a script or a terminal shared by parallel runs reads one
// message per line. Both builds.
#include <gtest/gtest.h>

#include <string>

#include "leadergen_runner.h"
#include "mod_leaders.h"

namespace {

struct RefusalCase {
    const char* what;
    const char* args;
    const char* words;  // what the line must say
};

class LeadergenRefusals : public ::testing::TestWithParam<RefusalCase> {};

// The one line, with the line end the system's text mode gives it.
bool isOneMessageLine(const std::string& err) {
    const std::size_t end = err.find('\n');
    if (err.rfind("leadergen: ", 0) != 0 || end != err.size() - 1) return false;
    return err.find('\r') == std::string::npos || err.find('\r') == end - 1;
}

TEST_P(LeadergenRefusals, AreOneLineBeginningWithTheProgramsName) {
    TempFolder folder;
    writeLeaders(folder.path(), "GER.txt", "590000 = { }\n");
    const LeadergenResult r = runLeadergen(folder.path(), GetParam().args);
    EXPECT_EQ(r.exitCode, 2) << r.err;
    EXPECT_TRUE(isOneMessageLine(r.err)) << r.err;
    EXPECT_NE(r.err.find(GetParam().words), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadergenRefusals,
    ::testing::Values(RefusalCase{"NoCountry", "--land 1", "--country is required"},
                      RefusalCase{"UnknownOption", "--country GER --bogus", "--bogus"},
                      RefusalCase{"NoNumber", "--country GER --land x", "--land"},
                      RefusalCase{"MissingValue", "--country GER --land", "--land"},
                      RefusalCase{"CheckWithoutMod", "--check", "--mod"},
                      RefusalCase{"PreviewWithMod", "--country GER --preview --mod .", "--mod"},
                      RefusalCase{"EmptyOutput", "--country GER -o ''", "-o"},
                      RefusalCase{"IdTaken", "--country GER --land 1 --mod .", "590000"},
                      // A range past the last ID is no free range: only the plan's refusal is said.
                      RefusalCase{
                          "PastTheLastId",
                          "--country GER --land 3 --mod . --next-free --first-id 2147483646",
                          "2147483647"}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
