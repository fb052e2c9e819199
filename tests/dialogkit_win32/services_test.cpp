// The file chooser's two translations: the resource filter into the platform's, and the
// platform's answer into full paths.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialogkit_win32/win32_services.h"

namespace {

namespace win32 = dialogkit::win32;
using namespace std::string_literals;

// Both translations are checked on literals alone, with no chooser opened. The texts hold embedded
// terminators, so the expected values use the s suffix, which keeps the full length where a plain
// literal would stop at the first one.
TEST(NativeFilter, TurnsBarsIntoTerminatorsEndedByAnEmptyString) {
    // Each bar becomes one terminator and two more close the string: the two final bars here give
    // four in a row, while the next filter, without final bars, ends in two.
    EXPECT_EQ(win32::nativeFilter(u"MP3 文件 (*.mp3)|*.mp3||"),
              L"MP3 文件 (*.mp3)\0*.mp3\0\0\0\0"s);
    EXPECT_EQ(win32::nativeFilter(u"A|*.a|B|*.b;*.c"), L"A\0*.a\0B\0*.b;*.c\0\0"s);
}

struct AnswerCase {
    const char* name;
    std::wstring answer;
    std::vector<std::u16string> paths;
    std::size_t length;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class ChosenPaths : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ChosenPaths, AreFullPathsInTheChoosersOrderAndNeedTheirWholeLength) {
    EXPECT_EQ(win32::chosenPaths(GetParam().answer), GetParam().paths);
    EXPECT_EQ(win32::answerLength(GetParam().answer), GetParam().length);
}

// The length counts terminators too: one file is 19 characters plus 1, while folder and two names
// are 9 + 11 + 7 plus 1 for the list's end, 28. A root folder already ends in a backslash, so none
// is added.
INSTANTIATE_TEST_SUITE_P(
    Answers, ChosenPaths,
    ::testing::Values(
        AnswerCase{"OneFile", L"C:\\music\\battle.mp3\0\0"s, {u"C:\\music\\battle.mp3"}, 20},
        AnswerCase{"SeveralFiles",
                   L"C:\\music\0battle.mp3\0和平.mp3\0\0"s,
                   {u"C:\\music\\battle.mp3", u"C:\\music\\和平.mp3"},
                   28},
        AnswerCase{"SeveralFilesInARootFolder",
                   L"C:\\\0a.mp3\0b.mp3\0\0"s,
                   {u"C:\\a.mp3", u"C:\\b.mp3"},
                   17},
        AnswerCase{"Nothing", L"\0\0"s, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
