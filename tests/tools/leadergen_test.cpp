#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "leadergen_runner.h"

namespace {

int count(const std::string& text, const std::regex& pattern) {
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern),
                                          std::sregex_iterator()));
}

}  // namespace

TEST(Leadergen, WritesTheRunIntoTheNamedFile) {
    TempFolder folder;
    const LeadergenResult r =
        runLeadergen(folder.path(),
                     "-o mod.txt --country sov --land 3 --air 2 --sea 1 --style russian "
                     "--portraits set=SOV --no-old-guard --max-traits 6");
    ASSERT_EQ(r.exitCode, 0);
    const std::string text = readBytes(folder.path() / "mod.txt");
    EXPECT_EQ(count(text, std::regex("\n?59000[0-5] = \\{\r\n")), 6);
    EXPECT_EQ(count(text, std::regex("\tcountry = SOV\r\n")), 6);
    EXPECT_EQ(count(text, std::regex("\ttype = air\r\n")), 2);
    EXPECT_EQ(count(text, std::regex("old_guard")), 0);
    const std::regex picture("picture = L([0-9]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), picture);
         it != std::sregex_iterator(); ++it) {
        const int number = std::stoi((*it)[1]);
        EXPECT_GT(number, 9800);
        EXPECT_LT(number, 10522);
    }
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Leaders.txt"));
}

TEST(Leadergen, PreviewGoesToStandardOutputAsUtf8) {
    TempFolder folder;
    const LeadergenResult r =
        runLeadergen(folder.path(), "--preview --country CHI --style chinese --no-skill-prefix");
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out.rfind("0 = {\r\n\tname = \"", 0), 0u);
    EXPECT_EQ(r.out.substr(r.out.size() - 6), "\r\n\t}\r\n");
    // A Chinese name in UTF-8: three bytes per character, lead byte E3..E9.
    EXPECT_TRUE(std::regex_search(r.out, std::regex("name = \"[\xE3-\xE9]")));
    EXPECT_EQ(folder.fileCount(), 0);
}

TEST(Leadergen, RefusalsExitWithTwoAndTouchNothing) {
    const char* refused[] = {
        "--country XYZ --land 1",
        "--country '' --custom-country --land 1",
        "--country GER --land -1 --air 5",
        "--country GER --land 409999 --air 1",
        "--country GER --style swedish --name full",
        "--country GER --skill 11",
        "--country GER --portraits set=FRA",
        "--land 1",
        "--country 中国 --custom-country --land 1 --name surname",  // Western code page
        "--country '!!!' --custom-country --land 1",                // nothing left after the trim
        "--country 'G{R' --custom-country --land 1",                // a brace would open an entry
    };
    for (const char* args : refused) {
        TempFolder folder;
        writeBytes(folder.path() / "Leaders.txt", "previous");
        EXPECT_EQ(runLeadergen(folder.path(), args).exitCode, 2) << args;
        EXPECT_EQ(readBytes(folder.path() / "Leaders.txt"), "previous") << args;
        EXPECT_EQ(folder.fileCount(), 1) << args;
    }
}

TEST(Leadergen, SurnameOnlyStylesAndCodePages) {
    TempFolder folder;
    ASSERT_EQ(runLeadergen(folder.path(), "--country SWE --land 40 --style swedish").exitCode, 0);
    const std::string swedish = readBytes(folder.path() / "Leaders.txt");
    EXPECT_EQ(count(swedish, std::regex("name = \"[0-9]+[A-Z][^ \"]+\"")), 40);  // surname alone

    ASSERT_EQ(runLeadergen(folder.path(), "--country FRA --land 300 --style french --name surname")
                  .exitCode,
              0);
    const std::string french = readBytes(folder.path() / "Leaders.txt");
    // Windows-1252 for surnames alone: André and Lefèvre come out as single bytes.
    EXPECT_EQ(french.find("\xC3"), std::string::npos);
    EXPECT_NE(french.find_first_of("\xE8\xE9"), std::string::npos);
}

TEST(Leadergen, ChineseTagAndFileNameArriveIntact) {
    // Windows hands programs their arguments in its ANSI code page unless asked for UTF-16.
    TempFolder folder;
    const LeadergenResult r = runLeadergen(
        folder.path(), "-o 将领.txt --country 中国 --custom-country --land 2 --style chinese");
    ASSERT_EQ(r.exitCode, 0);
    const std::string text = readBytes(folder.path() / std::filesystem::path(u8"将领.txt"));
    EXPECT_EQ(count(text, std::regex("\tcountry = \xD6\xD0\xB9\xFA\r\n")), 2);  // 中国 in CP936
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(Leadergen, UnwritableOutputExitsWithOneAndSaysSoInEnglish) {
    TempFolder folder;
    const LeadergenResult r =
        runLeadergen(folder.path(), "-o missing/mod_leaders.txt --country GER --land 1");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("leadergen: cannot create missing/mod_leaders.txt: "), std::string::npos)
        << r.err;
}

namespace {

struct PreviewRefusalCase {
    const char* name;
    const char* args;
    const char* check;  // the refusing check's own message, said once
};

void PrintTo(const PreviewRefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenPreviewRefusal : public ::testing::TestWithParam<PreviewRefusalCase> {};

TEST_P(LeadergenPreviewRefusal, NamesTheCheckOnceAndExplainsIt) {
    const PreviewRefusalCase& c = GetParam();
    TempFolder folder;
    const LeadergenResult r = runLeadergen(folder.path(), std::string("--preview ") + c.args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(count(r.err, std::regex(c.check)), 1) << r.err;
    EXPECT_EQ(r.err.find("数据格式错误"), std::string::npos) << r.err;
    EXPECT_EQ(count(r.err, std::regex("\nleadergen: [^\n]+\n$")), 1) << r.err;  // in English
}

INSTANTIATE_TEST_SUITE_P(
    Checks, LeadergenPreviewRefusal,
    ::testing::Values(PreviewRefusalCase{"UnknownTag", "--country XYZ", "国家代码不存在！"},
                      PreviewRefusalCase{"EmptyTag", "--country '' --custom-country",
                                         "国家代码不能为空！"},
                      PreviewRefusalCase{"CountsBelowZero", "--country GER --land 2 --air -5",
                                         "起始ID大于终止ID！"},
                      PreviewRefusalCase{"TooManyLeaders", "--country GER --land 409999 --sea 1",
                                         "将领数量超出可以生成的范围！"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#ifdef _WIN32
// A name Windows keeps for a device is refused before a leader is made: no status line of
// the run appears, and nothing is written.
TEST(Leadergen, DeviceNamesAreRefusedBeforeTheRun) {
    for (const char* name : {"LPT1", "PRN", "COM9", "lpt1.txt", "nul.log", "CON"}) {
        TempFolder folder;
        const LeadergenResult r =
            runLeadergen(folder.path(), std::string("-o ") + name + " --country GER --land 50000");
        EXPECT_EQ(r.exitCode, 1) << name << ": " << r.err;
        EXPECT_EQ(r.err.find("\xE6\xAD\xA3\xE5\x9C\xA8"), std::string::npos)  // 正在, a status line
            << name << ": " << r.err;
        EXPECT_EQ(folder.fileCount(), 0) << name;
    }
}
#endif
