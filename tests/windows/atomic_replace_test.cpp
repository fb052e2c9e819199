#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "../core/temp_folder.h"
#include "atomic_file.h"
#include "text_file.h"

using namespace leadercore;

TEST(MoveFileExReplace, ReplacesTheOldFileAndLeavesNoTemporary) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "old contents, longer than the new ones");
    AtomicFileWriter file(target);
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("new\r\n"));
    ASSERT_TRUE(file.commit()) << file.error();
    EXPECT_EQ(readBytes(target), "new\r\n");
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(MoveFileExReplace, RefusedReplaceKeepsThePreviousFileAndSaysWhy) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "previous");
    // A reader such as an editor that keeps the file open and shares no delete access:
    // Windows will not replace the file under it.
    const HANDLE held = CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        AtomicFileWriter file(target);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("new"));
        EXPECT_FALSE(file.commit());
        EXPECT_NE(file.error().find("cannot replace the file"), std::string::npos) << file.error();
        // Access denied or a sharing violation, by the Windows version.
        EXPECT_NE(file.error().find("(error "), std::string::npos) << file.error();
    }
    CloseHandle(held);
    EXPECT_EQ(readBytes(target), "previous");
    // The writer removed its temporary file on the way out.
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST(MoveFileExReplace, ChineseFileNameIsKeptExactly) {
    TempFolder folder;
    const auto target = folder.path() / std::filesystem::path(u"将领.txt");
    ASSERT_TRUE(writeTextFile(target, u"王\r\n", CodePage::Cp936).ok());
    EXPECT_EQ(readBytes(target), "\xCD\xF5\r\n");
    ASSERT_EQ(folder.fileCount(), 1);
    EXPECT_EQ(std::filesystem::directory_iterator(folder.path())->path().filename().u16string(),
              u"将领.txt");
}

TEST(MoveFileExReplace, MissingFolderIsReportedInTheSystemsWords) {
    TempFolder folder;
    AtomicFileWriter file(folder.path() / "no" / "Leaders.txt");
    EXPECT_FALSE(file.open());
    EXPECT_NE(file.error().find("(error 3)"), std::string::npos) << file.error();  // path not found
}
