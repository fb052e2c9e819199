/*
 * Checks how one raw Windows command line is split into arguments, with a table of UTF-16 lines
 * and the lists expected from them. The table's rows feed a single parameterised test, so a new
 * rule is covered by adding a row. The first word follows rules of its own: in it a backslash
 * before a quote stays a plain character and the quote still closes.
 */
#include "windows_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LineCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    std::u16string line;
    // In `a"b"" c d` the doubled quote gives one literal quote and leaves the quoting open, so the
    // blanks stay and one argument, `ab" c d`, follows `p`.
    std::vector<std::u16string> arguments;  // the program's name first
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowsCommandLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(WindowsCommandLine, SplitsAsTheCRuntimeDoes) {
    // Whole lists are compared, so a dropped empty argument or an extra one after trailing blanks
    // fails too.
    EXPECT_EQ(leadergen::splitWindowsCommandLine(GetParam().line), GetParam().arguments);
}

// The first six are the examples of the C runtime's own documentation.
INSTANTIATE_TEST_SUITE_P(
    Lines, WindowsCommandLine,
    ::testing::Values(
        LineCase{"QuotedBlanks", uR"(p "a b c" d e)", {u"p", u"a b c", u"d", u"e"}},
        LineCase{"EscapedQuoteAndLoneBackslash",
                 uR"(p "ab\"c" "\\" d)",
                 {u"p", uR"(ab"c)", uR"(\)", u"d"}},
        LineCase{"BackslashesBeforeOtherCharacters",
                 uR"(p a\\\b d"e f"g h)",
                 {u"p", uR"(a\\\b)", u"de fg", u"h"}},
        LineCase{"OddBackslashesBeforeQuote", uR"(p a\\\"b c d)", {u"p", uR"(a\"b)", u"c", u"d"}},
        LineCase{
            "EvenBackslashesBeforeQuote", uR"(p a\\\\"b c" d e)", {u"p", uR"(a\\b c)", u"d", u"e"}},
        LineCase{"DoubledQuoteInsideQuotes", uR"(p a"b"" c d)", {u"p", uR"(ab" c d)"}},
        LineCase{"FolderEndingInBackslash",
                 uR"(p -o "C:\mod dir\\" x)",
                 {u"p", u"-o", uR"(C:\mod dir\)", u"x"}},
        LineCase{"ProgramNameQuotedWithBlanks",
                 uR"("C:\Program Files\leadergen.exe" --land 1)",
                 {uR"(C:\Program Files\leadergen.exe)", u"--land", u"1"}},
        LineCase{"ProgramNameKeepsItsBackslashBeforeQuote",
                 uR"("C:\tools\"leadergen.exe x)",
                 {uR"(C:\tools\leadergen.exe)", u"x"}},
        LineCase{"ProgramNameAlone", u"leadergen.exe", {u"leadergen.exe"}},
        LineCase{"TabsAndRunsOfBlanks", u"p\t a \t\tb  ", {u"p", u"a", u"b"}},
        LineCase{"EmptyQuotedArgument", uR"(p "" x)", {u"p", u"", u"x"}},
        LineCase{"QuoteLeftOpen", uR"(p "a b)", {u"p", u"a b"}},
        LineCase{"TrailingBackslashes", uR"(p a\\)", {u"p", uR"(a\\)"}},
        LineCase{
            "QuotedStretchInsideAnArgument", uR"(p --country "GE"R)", {u"p", u"--country", u"GER"}},
        LineCase{"WideCharactersAsTheyAre",
                 u"p \"新 文件夹\" \U0001F600",
                 {u"p", u"新 文件夹", u"\U0001F600"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
