#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "atomic_file.h"
#include "file_failure_text.h"
#include "temp_folder.h"
#include "temporary_names.h"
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

// A file held open by another program is not write-protected: the reason says so, and
// the read-only attribute is still told as write protection (WindowsRefusedTargets).
TEST(MoveFileExReplace, AFileHeldOpenByAnotherProgramIsRefusedAsInUse) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    writeBytes(target, "previous");
    // Shared for reading and writing, not for deletion, as an editor or the game holds it.
    const HANDLE held = CreateFileW(target.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const TextFileResult written = writeTextFile(target, u"new\r\n", CodePage::Windows1252);
    CloseHandle(held);
    EXPECT_FALSE(written.ok());
    EXPECT_EQ(written.failure.kind, FileFailureKind::InUse) << written.failure.systemText;
    EXPECT_EQ(fileFailureReason(written.failure), u"文件正被其他程序使用");
    EXPECT_EQ(readBytes(target), "previous");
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

// What Windows users protect or name by mistake is refused before anything is written.
struct RefusedTarget {
    const char* name;
    void (*arrange)(const std::filesystem::path& target);
    FileFailureKind expected;
};

class WindowsRefusedTargets : public ::testing::TestWithParam<RefusedTarget> {};

TEST_P(WindowsRefusedTargets, KeepWhatIsThereAndLeaveNoTemporary) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    GetParam().arrange(target);
    AtomicFileWriter file(target);
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure().kind, GetParam().expected) << file.error();
    EXPECT_EQ(folder.fileCount(), 1);
    SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
}

INSTANTIATE_TEST_SUITE_P(
    MoveFileExReplace, WindowsRefusedTargets,
    ::testing::Values(RefusedTarget{"ReadOnlyAttribute",
                                    [](const std::filesystem::path& target) {
                                        writeBytes(target, "previous");
                                        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_READONLY);
                                    },
                                    FileFailureKind::NoPermission},
                      RefusedTarget{"Folder",
                                    [](const std::filesystem::path& target) {
                                        std::filesystem::create_directory(target);
                                    },
                                    FileFailureKind::Folder}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveFileExReplace, TheNullDeviceIsNoFileToReplace) {
    AtomicFileWriter file(L"NUL");
    EXPECT_FALSE(file.open());
    EXPECT_EQ(file.failure().kind, FileFailureKind::NotRegularFile) << file.error();
}

TEST(MoveFileExReplace, TheNextWriteRemovesTheLeftoversOfEndedRunsOnly) {
    TempFolder folder;
    const auto target = folder.path() / "Leaders.txt";
    // Process ids are multiples of four; this one is never handed out.
    constexpr unsigned long kNoSuchProcess = 0xFFFFFFF0ul;
    const auto ended = temporaryName(target, kNoSuchProcess, 0);
    const auto stranger = folder.path() / ".Leaders.txt.copy.tmp";
    writeBytes(ended, "half");
    writeBytes(stranger, "mine");
    ASSERT_TRUE(writeTextFile(target, u"x\r\n", CodePage::Latin1).ok());
    EXPECT_FALSE(std::filesystem::exists(ended));
    EXPECT_TRUE(std::filesystem::exists(stranger));
    EXPECT_EQ(readBytes(target), "x\r\n");
}
