#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "machine_faults.h"
#include "music/initial_folder.h"
#include "music/song_file.h"
#include "music/song_text.h"
#include "platform/music_folder.h"
#include "records/utf.h"
#include "temp_folder.h"

using leadercore::CodePage;
using marvex::music::SongFileResult;
using Status = SongFileResult::Status;

namespace {

// Builds the bytes expected for one name, line ends as CRLF. The name goes in as it is, so callers
// pass it already encoded in the target code page. A file for several names is these blocks joined
// in order, with nothing in between.
std::string block(const std::string& name) {
    return "song = {\r\n\t\tname = \"" + name +
           "\"\r\n\r\n\t\tchance = {\r\n\t\t\tmodifier = {\r\n\t\t\t}\r\n\t\t}\r\n}\r\n";
}

TEST(SongText, BareNamesComeAfterTheLastFolderSeparator) {
    EXPECT_EQ(marvex::music::bareFileName(u"/home/u/Games/music/battle.mp3"), u"battle.mp3");
    EXPECT_EQ(marvex::music::bareFileName(u"battle.mp3"), u"battle.mp3");
    EXPECT_EQ(marvex::music::bareFileName(u"/music/"), u"");
#ifdef _WIN32
    // Here the backslash separates folders, so the name starts after the last one.
    EXPECT_EQ(marvex::music::bareFileName(u"C:\\Games\\music\\battle.mp3"), u"battle.mp3");
#else
    // A backslash belongs to the name on this platform.
    EXPECT_EQ(marvex::music::bareFileName(u"/m/a\\b.mp3"), u"a\\b.mp3");
#endif
}

struct WriteCase {
    const char* what;
    std::vector<std::u16string> names;
    CodePage page;
    std::string bytes;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of the raw bytes
// of the struct, so it has to stay in the namespace of its type.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.what;
}

class SongWrites : public testing::TestWithParam<WriteCase> {};

TEST_P(SongWrites, AreByteExact) {
    const WriteCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "song.txt";
    // The old content matters most for the empty list: the file must end up with zero bytes, not
    // be left as it was.
    writeBytes(file, "previous, much longer than nothing");
    const SongFileResult result = marvex::music::writeSongFile(file, c.names, c.page);
    ASSERT_TRUE(result.ok()) << c.what;
    EXPECT_EQ(readBytes(file), c.bytes) << c.what;
    EXPECT_EQ(folder.fileCount(), 1) << c.what;  // no temporary file left behind
}

// Under code page 936 each of the two Chinese characters becomes two bytes: U+6218 gives D5 BD and
// U+4E89 gives D5 F9. The hex escapes end at the dot because it is no hex digit; a letter from a
// to f in its place would be read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    SongFile, SongWrites,
    testing::Values(WriteCase{"one file", {u"battle.mp3"}, CodePage::Latin1, block("battle.mp3")},
                    WriteCase{"several files in order",
                              {u"b.mp3", u"a.mp3", u"c d.mp3"},
                              CodePage::Latin1,
                              block("b.mp3") + block("a.mp3") + block("c d.mp3")},
                    WriteCase{"empty list truncates", {}, CodePage::Latin1, ""},
                    WriteCase{"Latin-1 letter",
                              {u"marche_\u00e9.mp3"},
                              CodePage::Latin1,
                              block("marche_\xe9.mp3")},
                    WriteCase{"Chinese under code page 936",
                              {u"\u6218\u4e89.mp3"},
                              CodePage::Cp936,
                              block("\xd5\xbd\xd5\xf9.mp3")}));

struct RefusalCase {
    const char* what;
    std::u16string name;
    CodePage page;
    Status status;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.what;
}

class SongRefusals : public testing::TestWithParam<RefusalCase> {};

TEST_P(SongRefusals, KeepThePreviousFileAndNameTheMp3) {
    const RefusalCase& c = GetParam();
    TempFolder folder;
    const auto file = folder.path() / "song.txt";
    writeBytes(file, "previous");
    // A good name comes first, so a writer that put out names one by one would have changed the
    // file before it met the bad one. The whole list has to be checked before the old file is
    // touched.
    const std::vector<std::u16string> names{u"fine.mp3", c.name};
    const SongFileResult result = marvex::music::writeSongFile(file, names, c.page);
    EXPECT_EQ(result.status, c.status) << c.what;
    // The result carries the name that was refused, not the first of the list, and the warning
    // must repeat it so that the user knows which file to deal with.
    EXPECT_EQ(result.name, c.name) << c.what;
    EXPECT_NE(marvex::music::songFileWarning(result).find(c.name), std::u16string::npos);
    EXPECT_EQ(readBytes(file), "previous") << c.what;
    EXPECT_EQ(folder.fileCount(), 1) << c.what;
}

// Whether a character can be represented depends on the page. A quote or a line break is refused
// for another reason: the name stands between double quotes on one line of the block, and either
// would end it early.
INSTANTIATE_TEST_SUITE_P(
    SongFile, SongRefusals,
    testing::Values(
        RefusalCase{"Chinese under Latin-1", u"\u6218\u4e89.mp3", CodePage::Latin1,
                    Status::Unrepresentable},
        RefusalCase{"Cyrillic under code page 1252", u"\u0432\u043e\u0439\u043d\u0430.mp3",
                    CodePage::Windows1252, Status::Unrepresentable},
        RefusalCase{"double quote", u"say \"hi\".mp3", CodePage::Latin1, Status::NameBreaksSyntax},
        RefusalCase{"line feed", u"two\nlines.mp3", CodePage::Latin1, Status::NameBreaksSyntax},
        RefusalCase{"carriage return", u"two\rlines.mp3", CodePage::Cp936,
                    Status::NameBreaksSyntax}));

TEST(SongFile, UnrepresentableWarningShowsTheCharacter) {
    SongFileResult result;
    result.status = Status::Unrepresentable;
    result.name = u"\u6218.mp3";
    // The result is filled by hand, so only the wording is under test: the value 0x6218 has to
    // appear as U+6218.
    result.character = u'\u6218';
    const std::u16string warning = marvex::music::songFileWarning(result);
    EXPECT_NE(warning.find(u"U+6218"), std::u16string::npos);
    EXPECT_NE(warning.find(u"song.txt"), std::u16string::npos);
}

// The warning says why the name is refused (song.txt takes the code page of the last
// Generate) and what to do: run Generate in a way that selects the Chinese code page first,
// or, when that one is in force already, rename the file.
struct AdviceCase {
    const char* what;
    CodePage page;
    std::vector<std::u16string> says;
};

void PrintTo(const AdviceCase& c, std::ostream* os) {
    *os << c.what;
}

class UnrepresentableAdvice : public testing::TestWithParam<AdviceCase> {};

TEST_P(UnrepresentableAdvice, SaysWhyAndWhatToDo) {
    const AdviceCase& c = GetParam();
    TempFolder folder;
    // One name that all three pages refuse. U+534E exists in code page 936 but not in the Western
    // pages, and U+1F3B5 is missing from 936 too, so the case with the Chinese page in force still
    // fails.
    const std::vector<std::u16string> names{u"\u534e\U0001F3B5.mp3"};
    const SongFileResult result =
        marvex::music::writeSongFile(folder.path() / "song.txt", names, c.page);
    ASSERT_EQ(result.status, Status::Unrepresentable);
    const std::u16string warning = marvex::music::songFileWarning(result);
    // Only pieces of the text are looked for, so the wording around them may change.
    for (const std::u16string& piece : c.says) {
        EXPECT_NE(warning.find(piece), std::u16string::npos) << leadercore::toUtf8(piece);
    }
}

INSTANTIATE_TEST_SUITE_P(
    SongFile, UnrepresentableAdvice,
    testing::Values(
        AdviceCase{"no run yet",
                   CodePage::Latin1,
                   {u"最近一次“生成”", u"还没有生成过将领", u"单击“生成”一次", u"中文风格"}},
        AdviceCase{"a run with Western surnames",
                   CodePage::Windows1252,
                   {u"最近一次“生成”", u"西文编码", u"单击“生成”一次"}},
        AdviceCase{"the Chinese code page in force", CodePage::Cp936, {u"中文编码", u"改名"}}));

TEST(SongFile, AFolderThatRefusesTheFileGivesTheErrorWarning) {
    TempFolder folder;
    // A plain file where the folder should be refuses every new file, even to root.
    writeBytes(folder.path() / "program", "");
    const std::vector<std::u16string> names{u"a.mp3"};
    const SongFileResult result = marvex::music::writeSongFile(
        folder.path() / "program" / "song.txt", names, CodePage::Latin1);
    EXPECT_EQ(result.status, Status::CannotWrite);
    // The parent exists but is a plain file, and the warning still gives a missing folder as the
    // reason. The whole text is compared here, CRLF line ends included.
    EXPECT_EQ(marvex::music::songFileWarning(result),
              u"error!\r\n文件：" + (folder.path() / "program" / "song.txt").u16string() +
                  u"\r\n原因：文件夹不存在。");
}

#ifndef _WIN32
// Root writes into read-only folders, so the write runs as the unprivileged user.
TEST(SongFile, ReadOnlyFolderKeepsThePreviousFile) {
    TempFolder folder;
    const auto file = folder.path() / "song.txt";
    writeBytes(file, "previous");
    machine_faults::handToNobody(folder.path());
    // The old file is written before this, while the folder still takes files. Read and execute
    // leave the folder open to listing and entering, so what fails is creating a file in it.
    std::filesystem::permissions(
        folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const std::vector<std::u16string> names{u"a.mp3"};
    // The lambda's answer comes back as an int, so 1 is expected when the write ended in
    // CannotWrite.
    const int refused = machine_faults::runAsNobody([&] {
        return marvex::music::writeSongFile(file, names, CodePage::Latin1).status ==
               Status::CannotWrite;
    });
    // Write permission returns before the checks, as entries cannot be removed from a folder
    // without it.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(readBytes(file), "previous");
}
#endif

struct FolderCase {
    const char* what;
    std::u16string programFolder;
    std::u16string install;
    std::u16string expected;
    bool asksInstall;
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.what;
}

class InitialFolders : public testing::TestWithParam<FolderCase> {};

TEST_P(InitialFolders, FollowTheGameMarker) {
    const FolderCase& c = GetParam();
    bool asked = false;
    // The install folder is handed over as a callback, so a program that already sits inside the
    // game needs no lookup; the flag shows whether it was called.
    const std::u16string folder = marvex::music::initialMusicFolder(c.programFolder, [&] {
        asked = true;
        return c.install;
    });
    EXPECT_EQ(folder, c.expected) << c.what;
    EXPECT_EQ(asked, c.asksInstall) << c.what;
}

// The expectations append this directly to the install folder and add no separator of their own.
const std::u16string kMusic(marvex::platform::musicSubfolder());

// In the first case the program's path holds the marker, so it comes back unchanged, final slash
// included, and /x must not show up. An empty install value still gives the sub-folder and not an
// empty text.
INSTANTIATE_TEST_SUITE_P(
    InitialFolder, InitialFolders,
    testing::Values(FolderCase{"program inside the game", u"/g/Hearts of Iron III/tools/", u"/x",
                               u"/g/Hearts of Iron III/tools/", false},
                    FolderCase{"marker in lower case does not count", u"/g/hearts of iron/",
                               u"/inst", u"/inst" + kMusic, true},
                    FolderCase{"elsewhere: the game's music folder", u"/opt/marvex/", u"/inst",
                               u"/inst" + kMusic, true},
                    FolderCase{"no install value: the sub-folder alone", u"/opt/marvex/", u"",
                               kMusic, true}));

#ifndef _WIN32
// Under Wine the disk may spell the game's music folder in any case.
TEST(InitialFolder, FindsTheMusicFolderInAnyCase) {
    const TempFolder install;
    std::filesystem::create_directory(install.path() / "Music");
    const std::u16string folder = marvex::music::initialMusicFolder(
        u"/opt/marvex/", [&] { return install.path().u16string(); });
    EXPECT_EQ(folder, (install.path() / "Music").u16string());
}
#endif

}  // namespace
