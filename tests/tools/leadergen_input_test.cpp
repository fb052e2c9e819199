// Numbers on leadergen's command line: decimal as the windows read them, nothing else.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "leadergen_runner.h"

namespace {

// Runs leadergen on number spellings from a table, each row in a fresh folder that already holds a
// Leaders.txt. A row that expects exit code 0 must find the file replaced by one with the given
// number of entries; a row that expects another code must find it untouched and a message on
// standard error. A last test checks the number a portrait argument turns into.
struct NumberCase {
    const char* name;
    const char* args;  // after --country GER
    int exitCode;
    int entries;  // leaders in the file when written
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(LeadergenNumbers, AreDecimalWithBlanksAroundAllowed) {
    const NumberCase& c = GetParam();
    TempFolder folder;
    writeBytes(folder.path() / "Leaders.txt", "previous");
    const LeadergenResult r = runLeadergen(folder.path(), std::string("--country GER ") + c.args);
    ASSERT_EQ(r.exitCode, c.exitCode) << r.err;
    const std::string text = readBytes(folder.path() / "Leaders.txt");
    if (c.exitCode != 0) {
        EXPECT_EQ(text, "previous");
        EXPECT_NE(r.err.find("needs a whole decimal number"), std::string::npos) << r.err;
        return;
    }
    // Only digits at the very start of a line count, so an indented key inside an entry adds
    // nothing.
    const std::regex entry("(^|\n)[0-9]+ = \\{\r\n");
    EXPECT_EQ(std::distance(std::sregex_iterator(text.begin(), text.end(), entry),
                            std::sregex_iterator()),
              c.entries);
}

// The entry count exposes a misread number: 010 must give 10 leaders where octal would give 8, and
// ' 7 ' with a tab before the 2 must give 7 + 2 = 9.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LeadergenNumbers,
    ::testing::Values(NumberCase{"LeadingZeroIsStillDecimal", "--land 010", 0, 10},
                      NumberCase{"BlanksAround", "--land ' 7 ' --air '\t2'", 0, 9},
                      NumberCase{"PlusSign", "--sea +3", 0, 3},
                      NumberCase{"SkillWithBlank", "--skill ' 10' --land 1", 0, 1},
                      NumberCase{"Hexadecimal", "--land 0x10", 2, 0},
                      NumberCase{"Fraction", "--land 3.5", 2, 0},
                      NumberCase{"Exponent", "--air 1e3", 2, 0},
                      NumberCase{"Empty", "--land ''", 2, 0},
                      NumberCase{"OnlyBlanks", "--land '  '", 2, 0},
                      NumberCase{"BlankInside", "--land '1 0'", 2, 0},
                      NumberCase{"BeyondThirtyTwoBits", "--land 2147483648", 2, 0},
                      NumberCase{"SkillAboveTen", "--skill 11 --land 1", 2, 0},
                      NumberCase{"NoTraitsAtMost", "--max-traits 0 --land 1", 2, 0},
                      NumberCase{"PortraitNotDecimal", "--portraits same=0x1 --land 1", 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The blank and the leading zero must both vanish: ' 010' becomes L10, where octal would give L8.
TEST(LeadergenNumbers, PortraitNumberIsDecimal) {
    TempFolder folder;
    ASSERT_EQ(
        runLeadergen(folder.path(), "--country GER --land 2 --portraits 'same= 010'").exitCode, 0);
    const std::string text = readBytes(folder.path() / "Leaders.txt");
    EXPECT_NE(text.find("\tpicture = L10\r\n"), std::string::npos);
}

}  // namespace
