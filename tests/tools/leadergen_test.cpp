#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "leadergen_runner.h"

namespace {

// Walks from the first match to the end iterator, so overlapping matches count once. The iterators
// refer to the text and the pattern, and both must live through the call; a std::regex built in
// the argument list does.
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
    // 3 land, 2 air and 1 sea leader take the IDs 590000 to 590005. The line feed is optional
    // because the first entry has none before it. An entry 590006 would not match here, but the
    // country count below would then be 7.
    EXPECT_EQ(count(text, std::regex("\n?59000[0-5] = \\{\r\n")), 6);
    EXPECT_EQ(count(text, std::regex("\tcountry = SOV\r\n")), 6);
    EXPECT_EQ(count(text, std::regex("\ttype = air\r\n")), 2);
    EXPECT_EQ(count(text, std::regex("old_guard")), 0);
    // A named object, because the iterators of the loop keep a pointer to it. Both bounds below
    // are exclusive: a portrait of this set is numbered 9801 to 10521.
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
    // Names otherwise start with digits, as the Swedish test shows. Without the prefix the first
    // byte after the quote is the name's own, which the lead byte check below needs.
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
    // Several rows sit just past a limit: -1 and 5 add up to 4, a valid total, yet the negative
    // count alone is refused; 409999 and 1 make 410000, one more than a run may hold. The single
    // quotes belong to the shell and do not reach the program.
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
        // Planted so that a run which emptied or replaced the file before refusing would show. The
        // file count of 1 also rules out a temporary file left beside it.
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
    // Skill digits, a capital, then no blank up to the closing quote: a first name would bring a
    // blank and miss the pattern.
    EXPECT_EQ(count(swedish, std::regex("name = \"[0-9]+[A-Z][^ \"]+\"")), 40);  // surname alone

    ASSERT_EQ(runLeadergen(folder.path(), "--country FRA --land 300 --style french --name surname")
                  .exitCode,
              0);
    const std::string french = readBytes(folder.path() / "Leaders.txt");
    // Windows-1252 for surnames alone: André and Lefèvre come out as single bytes.
    EXPECT_EQ(french.find("\xC3"), std::string::npos);
    // In UTF-8 both è and é start with the byte C3, in Windows-1252 they are the single bytes E8
    // and E9. Names are drawn at random, so the run is long enough for an accent to be expected
    // among 300 of them.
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
    // A file name garbled on the way would have made a file of another name, or a second one.
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(Leadergen, UnwritableOutputExitsWithOneAndSaysSoInEnglish) {
    TempFolder folder;
    const LeadergenResult r =
        runLeadergen(folder.path(), "-o missing/mod_leaders.txt --country GER --land 1");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("leadergen: cannot create " + shownPath("missing/mod_leaders.txt") + ": "),
              std::string::npos)
        << r.err;
}

namespace {

struct RefusalCase {
    const char* name;
    const char* args;
    const char* said;  // the English line that names the refusing check and its values
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Standard error as a shell shows it: Windows writes it in text mode, with CRLF line ends.
std::string errorLines(const LeadergenResult& r) {
    std::string text = r.err;
    std::erase(text, '\r');
    return text;
}

bool allAscii(const std::string& text) {
    // Where char is signed, a byte such as E6 is -26 and would pass as less than 0x80; as unsigned
    // char it is 230 and fails, as it must.
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

class LeadergenRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Preview and Generate refuse alike: one English line, nothing written, nothing on
// standard output.
TEST_P(LeadergenRefusal, NamesTheCheckOnceInEnglish) {
    const RefusalCase& c = GetParam();
    // The empty string stands for a plain run, which would write Leaders.txt. Both ways must give
    // the same line, and the comparison is exact, so a second message fails too.
    for (const char* command : {"--preview ", ""}) {
        TempFolder folder;
        const LeadergenResult r = runLeadergen(folder.path(), std::string(command) + c.args);
        EXPECT_EQ(r.exitCode, 2) << command;
        EXPECT_EQ(r.out, "") << command;
        EXPECT_EQ(errorLines(r), std::string("leadergen: ") + c.said + "\n") << command;
        EXPECT_TRUE(allAscii(r.err)) << r.err;
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "Leaders.txt")) << command;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Checks, LeadergenRefusal,
    ::testing::Values(
        RefusalCase{"UnknownTag", "--country XYZ",
                    "the country tag 'XYZ' is not one of the game's or a listed mod's (closest: "
                    "CYP, SYR, KAZ); pass --custom-country to accept it"},
        RefusalCase{"EmptyTag", "--country '' --custom-country",
                    "--country must hold more than blanks and the marks trimmed from its ends"},
        RefusalCase{"CountsBelowZero", "--country GER --land 2 --air -5",
                    "--air -5 is negative: a count is 0 to 409999"},
        RefusalCase{"OneCountBelowZero", "--country GER --land 5 --air -2",
                    "--air -2 is negative: a count is 0 to 409999"},
        RefusalCase{"FirstOfTwoCountsBelowZero", "--country GER --land -1 --sea -4",
                    "--land -1 is negative: a count is 0 to 409999"},
        // No count is negative here: the total is past the room, and that is what is said.
        RefusalCase{"TooManyLeaders", "--country GER --land 409999 --sea 1",
                    "the counts make 410000 leaders, more than the 409999 IDs a run from 590000 "
                    "has room for: a run holds at most 409999 leaders and ends at 2147483647 at "
                    "the latest"}),
    [](const auto& info) { return std::string(info.param.name); });

// A run of no leaders would only empty the file: refused, the previous file kept, while a
// preview of the same settings still shows its leader.
TEST(Leadergen, ARunOfNoLeadersWritesNothing) {
    TempFolder folder;
    writeBytes(folder.path() / "Leaders.txt", "previous");
    const LeadergenResult r = runLeadergen(folder.path(), "--country GER --land 0");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(errorLines(r),
              "leadergen: nothing to generate: all three counts are 0 (--land, --air, --sea); "
              "nothing was written, the previous file is kept\n");
    EXPECT_EQ(readBytes(folder.path() / "Leaders.txt"), "previous");
    EXPECT_EQ(runLeadergen(folder.path(), "--preview --country GER").exitCode, 0);
}

TEST(Leadergen, ATagThatWouldWriteScriptIsRefusedNamingTheCharacter) {
    TempFolder folder;
    const LeadergenResult r =
        runLeadergen(folder.path(), "--country 'G=R' --custom-country --land 1");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(errorLines(r),
              "leadergen: --country holds '=' (U+003D); a tag must not hold control characters, "
              "quotes, braces, '=', '#' or blanks\n");
}

// The file named is the one -o gave, not Leaders.txt.
TEST(Leadergen, ACharacterTheCodePageCannotHoldNamesTheLeaderAndTheFileAsked) {
    TempFolder folder;
    writeBytes(folder.path() / "mod_leaders.txt", "previous");
    const LeadergenResult r = runLeadergen(folder.path(),
                                           "--country 'ЖУК' --custom-country --style german --name "
                                           "surname --land 2 -o mod_leaders.txt");
    // Both leaders carry the tag, but the message stops at the first, 590000. The tag as such is
    // accepted; it is the encoding of the file that fails.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(errorLines(r),
              "leadergen: leader 590000 holds 'Ж' (U+0416), which the code page Windows-1252 "
              "cannot hold; mod_leaders.txt was not written, the previous file is kept\n");
    EXPECT_EQ(readBytes(folder.path() / "mod_leaders.txt"), "previous");
}

TEST(Leadergen, SaysNothingOnSuccessAndEachStepWhenVerbose) {
    TempFolder folder;
    const LeadergenResult quiet = runLeadergen(folder.path(), "--country GER --land 2 --sea 1");
    EXPECT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "");

    const LeadergenResult verbose =
        runLeadergen(folder.path(), "--country GER --land 2 --sea 1 --verbose");
    EXPECT_EQ(verbose.exitCode, 0);
    EXPECT_EQ(verbose.out, "");
    // IDs are handed out in the order land, air, sea without a gap: two land leaders take 590000
    // and 590001, air takes none, so sea starts at 590002. One leader is still written as a range.
    // The messages go to standard error, which keeps standard output empty.
    EXPECT_EQ(errorLines(verbose),
              "leadergen: land leaders: 2, IDs 590000-590001\n"
              "leadergen: air leaders: none\n"
              "leadergen: sea leaders: 1, IDs 590002-590002\n"
              "leadergen: wrote Leaders.txt in code page CP936\n");
}

// --version names the program as the windows' About boxes do; an option leadergen does not
// know is reported as that, not as the --country it also lacks.
TEST(Leadergen, VersionAndAnUnknownOptionSayWhatTheyAre) {
    TempFolder folder;
    const LeadergenResult version = runLeadergen(folder.path(), "--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(errorLines(version), "");
    std::string shown = version.out;
    std::erase(shown, '\r');
    EXPECT_TRUE(std::regex_match(shown, std::regex("leadergen [0-9]+(\\.[0-9]+){3}\n"))) << shown;
    for (const char* args : {"--lands 5", "--country GER --lands 5"}) {
        const LeadergenResult r = runLeadergen(folder.path(), args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_NE(errorLines(r).find("--lands"), std::string::npos) << errorLines(r);
        EXPECT_EQ(errorLines(r).find("--country is required"), std::string::npos) << errorLines(r);
    }
}

// The examples work as typed into the platform's shell: in cmd no ~, no line continued
// with a backslash, each one line.
TEST(Leadergen, HelpExamplesAreForThePlatformsShell) {
    TempFolder folder;
    const LeadergenResult r = runLeadergen(folder.path(), "--help");
    const std::string examples = r.out.substr(r.out.find("Examples:"));
#ifdef _WIN32
    EXPECT_EQ(examples.find('~'), std::string::npos) << examples;
    EXPECT_EQ(examples.find("\\\r\n"), std::string::npos) << examples;
    EXPECT_EQ(examples.find("\\\n"), std::string::npos) << examples;
    EXPECT_NE(examples.find("mymod\\history\\leaders\\ENG.txt"), std::string::npos) << examples;
#else
    EXPECT_NE(examples.find("-o ~/mymod/history/leaders/ENG.txt"), std::string::npos) << examples;
#endif
}

TEST(Leadergen, HelpIsHeadedByTheProgramsNameAndFitsEightyColumns) {
    TempFolder folder;
    const LeadergenResult r = runLeadergen(folder.path(), "--help");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("Writes random Hearts of Iron III leaders", 0), 0u) << r.out;
    EXPECT_NE(r.out.find("\nUsage: leadergen [OPTIONS]"), std::string::npos) << r.out;
    EXPECT_TRUE(std::regex_search(r.out, std::regex("\n  --country TEXT REQUIRED")));
    EXPECT_NE(r.out.find("--verbose"), std::string::npos);
    std::size_t start = 0;
    // The length runs from the start of a line up to its line feed, which is not counted, so a
    // line of exactly 80 characters passes.
    for (std::size_t end = r.out.find('\n'); end != std::string::npos;
         start = end + 1, end = r.out.find('\n', start))
        EXPECT_LE(end - start, 80u) << r.out.substr(start, end - start);
}

}  // namespace

#ifdef _WIN32
// A name Windows keeps for a device is refused before a leader is made (the file cannot be
// created, instead of a write that failed after the run), and nothing is written.
TEST(Leadergen, DeviceNamesAreRefusedBeforeTheRun) {
    // Windows reserves these names in any letter case, and some of the rows carry an extension to
    // show that it does not help.
    for (const char* name : {"LPT1", "PRN", "COM9", "lpt1.txt", "nul.log", "CON"}) {
        TempFolder folder;
        const LeadergenResult r =
            runLeadergen(folder.path(), std::string("-o ") + name + " --country GER --land 50000");
        EXPECT_EQ(r.exitCode, 1) << name << ": " << r.err;
        EXPECT_NE(r.err.find(std::string("cannot create ") + name + ": "), std::string::npos)
            << name << ": " << r.err;
        EXPECT_EQ(folder.fileCount(), 0) << name;
    }
}

// The program splits its own command line as the C runtime would: a quoted stretch inside an
// argument, a folder with blanks whose backslash comes before the closing quote.
TEST(Leadergen, SplitsItsCommandLineAsTheCRuntimeDoes) {
    TempFolder folder;
    std::filesystem::create_directory(folder.path() / "sub dir");
    ASSERT_EQ(
        startLeadergen(folder.path(), LR"(-o "sub dir\\"Leaders.txt --country "GE"R --land 2)"), 0);
    const std::string text = readBytes(folder.path() / "sub dir" / "Leaders.txt");
    EXPECT_EQ(count(text, std::regex("\tcountry = GER\r\n")), 2);
}

// A file another program holds open (an editor that shares no delete access) is refused
// as in use before the run, and stays as it was.
TEST(Leadergen, AFileHeldOpenIsRefusedBeforeTheRun) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "Leaders.txt";
    writeBytes(file, "previous");
    // Sharing only read access keeps others from opening the file for writing and from deleting or
    // renaming it, while readers still get in.
    const HANDLE held = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const LeadergenResult r = runLeadergen(folder.path(), "--country GER --land 50000");
    // Closed before the checks, as Windows would not let the file be deleted while this handle is
    // open.
    CloseHandle(held);
    EXPECT_EQ(r.exitCode, 1) << r.err;
    // Refused when the file is opened, before any leader, and named as in use.
    EXPECT_NE(r.err.find("cannot create Leaders.txt: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("another program holds the file"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(file), "previous");
    EXPECT_EQ(folder.fileCount(), 1);
}
#endif
