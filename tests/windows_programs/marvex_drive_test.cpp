// Marvex.exe driven by control number from this process: a run typed into its boxes, the
// XML probe command and the About box.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "marvex_ids.h"
#include "program_driver.h"
#include "temp_folder.h"
#include "text_lines.h"

namespace {

namespace ids = marvex::ids;
using programs::waitUntil;

constexpr std::u16string_view kDone = u"文件生成成功！";

// Each test gets its own folder and process. `work` is declared first, so it exists before the
// program starts in it, and it is destroyed after the program has been closed or ended.
class MarvexProgram : public ::testing::Test {
  protected:
    TempFolder work;
    programs::RunningProgram marvex{std::filesystem::absolute(MARVEX_PROGRAM), work.path()};
};

TEST_F(MarvexProgram, WritesTheLeadersOfATypedTagAndCounts) {
    ASSERT_NE(marvex.mainDialog(), nullptr);
    marvex.setText(marvex.control(ids::kCountryTag), u"GER");
    marvex.setText(marvex.control(ids::kLandCount), u"1");
    marvex.setText(marvex.control(ids::kAirCount), u"2");
    marvex.setText(marvex.control(ids::kSeaCount), u"1");
    // The texts above are sent and answered before this click is posted, so the boxes are filled
    // when Generate runs.
    marvex.click(marvex.control(ids::kGenerate));
    const HWND output = marvex.control(ids::kOutput);
    EXPECT_TRUE(waitUntil([&] { return marvex.text(output) == kDone; }));

    const std::string leaders = readBytes(work.path() / "Leaders.txt");
    // One land, two air and one sea leader take four IDs in a row from 590000. The \r kept at each
    // end shows that the file has Windows line ends.
    EXPECT_EQ(
        linesStartingWith(leaders, "5"),
        (std::vector<std::string>{"590000 = {\r", "590001 = {\r", "590002 = {\r", "590003 = {\r"}));
    EXPECT_EQ(linesStartingWith(leaders, "\ttype"),
              (std::vector<std::string>{"\ttype = land\r", "\ttype = air\r", "\ttype = air\r",
                                        "\ttype = sea\r"}));
    EXPECT_EQ(linesStartingWith(leaders, "\tcountry"),
              std::vector<std::string>(4, "\tcountry = GER\r"));
}

// The start-up disables 1038, the first Tab stop after the tab control; the keys work at
// once all the same.
TEST_F(MarvexProgram, StartsWithTheFocusOnTheTabControl) {
    const HWND tabs = marvex.control(ids::kTabs);
    EXPECT_TRUE(waitUntil([&] { return marvex.focus() == tabs; }));
}

// Puts the first visible Edit control into the HWND that `found` points to, then stops the
// enumeration with FALSE; TRUE moves on to the next window. Without a match the target is left
// alone, so the caller must start it at nullptr.
BOOL CALLBACK findNameBox(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"Edit" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Files picked in another folder through the program's own chooser: Generate still writes
// into the folder the program was started in.
TEST_F(MarvexProgram, APickInTheMusicChooserLeavesTheWorkingFolderWhereItWas) {
    TempFolder music;
    writeBytes(music.path() / "battle.mp3", "x");
    marvex.command(marvex.mainDialog(), ids::kCmdBuildMusic);
    const HWND chooser = marvex.waitForOtherDialog();
    ASSERT_NE(chooser, nullptr);
    HWND nameBox = nullptr;
    // The chooser can be shown before its controls are ready, so the whole search is repeated
    // until a box turns up.
    ASSERT_TRUE(waitUntil([&] {
        EnumChildWindows(chooser, &findNameBox, reinterpret_cast<LPARAM>(&nameBox));
        return nameBox != nullptr;
    }));
    // Into the folder first, as the user browses there, then the file.
    marvex.setText(nameBox, music.path().u16string());
    marvex.command(chooser, IDOK);
    // Once it has moved into the folder the chooser empties the box; typing the file name earlier
    // could have it wiped again.
    ASSERT_TRUE(waitUntil([&] { return marvex.text(nameBox).empty(); }));
    marvex.setText(nameBox, u"battle.mp3");
    marvex.command(chooser, IDOK);
    HWND list = nullptr;
    // The chooser may still be closing and be the dialog that is found, so the wait goes on until
    // the dialog holds the list's own button.
    ASSERT_TRUE(waitUntil([&] {
        list = marvex.waitForOtherDialog();
        return list != nullptr && marvex.control(list, ids::kMusicBack) != nullptr;
    }));
    marvex.click(marvex.control(list, ids::kMusicBack));
    const HWND output = marvex.control(ids::kOutput);
    // This message shows that the main dialog is back at work before the boxes are typed into.
    ASSERT_TRUE(waitUntil([&] { return marvex.text(output) == u"取消背景音乐文件生成!"; }));

    marvex.setText(marvex.control(ids::kCountryTag), u"GER");
    marvex.setText(marvex.control(ids::kLandCount), u"1");
    marvex.click(marvex.control(ids::kGenerate));
    EXPECT_TRUE(waitUntil([&] { return marvex.text(output) == kDone; }));
    // Both checks are needed: the first shows that the file was written, the second that the
    // picked folder did not become its target.
    EXPECT_TRUE(std::filesystem::exists(work.path() / "Leaders.txt"));
    EXPECT_FALSE(std::filesystem::exists(music.path() / "Leaders.txt"));
}

TEST_F(MarvexProgram, FileNewWritesTheProbeDocumentAndItsDump) {
    marvex.command(marvex.mainDialog(), ids::kCmdNew);
    // out.txt serves as the sign that the command has done its work; both files are read after it
    // appears.
    EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(work.path() / "out.txt"); }));
    EXPECT_EQ(readBytes(work.path() / "4.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><root Property=\"15\"><name ID=\"12\">wa "
              "ng</name><name ID=\"13\">li</name></root>");
    EXPECT_EQ(readBytes(work.path() / "out.txt"),
              "name\r\nnext line \r\nname\r\n\r\nwa ng\r\nname\r\n\r\nli\r\n");
}

TEST_F(MarvexProgram, TheAboutCommandOpensTheAboutBoxWithTheFileVersion) {
    marvex.command(marvex.mainDialog(), ids::kCmdAbout);
    const HWND about = marvex.waitForOtherDialog();
    ASSERT_NE(about, nullptr);
    EXPECT_NE(marvex.text(marvex.control(about, ids::kAboutVersion)).find(u"1.5.5.39"),
              std::u16string::npos);
    // The main dialog waits while its About box runs.
    EXPECT_FALSE(IsWindowEnabled(marvex.mainDialog()));
    marvex.command(about, IDOK);
    // IsWindowVisible is also false for a window that no longer exists, so the wait ends whether
    // the box is hidden or destroyed.
    EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(about); }));
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(marvex.mainDialog()) != FALSE; }));
}

}  // namespace
