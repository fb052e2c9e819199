// The platform's open-file dialog run for real, answered from a second thread as a user
// would: the names typed into its file name box, then Open.
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "dialogkit_win32/win32_services.h"
#include "temp_folder.h"

namespace {

using Outcome = dialogkit::OpenFilesResult::Outcome;

constexpr wchar_t kTitle[] = L"选择音乐文件";
constexpr auto kPollInterval = std::chrono::milliseconds(50);
constexpr int kPollLimit = 400;  // twenty seconds

BOOL CALLBACK findNameBox(HWND window, LPARAM found) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    if (std::wstring(name) != L"Edit" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// This program's chooser: other test programs may show theirs at the same time.
BOOL CALLBACK findOwnChooser(HWND window, LPARAM found) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (process != GetCurrentProcessId() || std::wstring(title) != kTitle) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// Waits for the chooser, types `names` into its file name box and presses Open.
void answerChooser(const std::wstring& names) {
    for (int tries = 0; tries < kPollLimit; ++tries) {
        HWND chooser = nullptr;
        EnumWindows(&findOwnChooser, reinterpret_cast<LPARAM>(&chooser));
        HWND nameBox = nullptr;
        if (chooser != nullptr) {
            EnumChildWindows(chooser, &findNameBox, reinterpret_cast<LPARAM>(&nameBox));
        }
        if (nameBox != nullptr) {
            SendMessageW(nameBox, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(names.c_str()));
            PostMessageW(chooser, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(chooser, IDOK)));
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
}

class FileChooser : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"battle.mp3", "peace.mp3"}) writeBytes(folder.path() / name, "x");
    }

    dialogkit::OpenFilesResult choose(std::size_t bufferChars) {
        dialogkit::OpenFilesRequest request;
        request.title = reinterpret_cast<const char16_t*>(kTitle);
        request.filter = u"MP3 文件 (*.mp3)|*.mp3||";
        request.initialFolder = folder.path().u16string();
        request.multiSelect = true;
        request.bufferChars = bufferChars;
        std::thread user(answerChooser, L"\"battle.mp3\" \"peace.mp3\"");
        dialogkit::win32::OpenFileNameChooser chooser;
        const dialogkit::OpenFilesResult result = chooser.openFiles(request);
        user.join();
        return result;
    }

    TempFolder folder;
};

TEST_F(FileChooser, TwoNamesTypedAreChosenAsFullPaths) {
    const auto result = choose(4096);
    ASSERT_EQ(result.outcome, Outcome::Chosen);
    ASSERT_EQ(result.paths.size(), 2u);
    EXPECT_EQ(std::filesystem::path(result.paths[0]).filename(), "battle.mp3");
    EXPECT_EQ(std::filesystem::path(result.paths[1]).filename(), "peace.mp3");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(result.paths[1])));
}

TEST_F(FileChooser, AnAnswerLongerThanTheRequestsBufferIsAFailure) {
    const auto result = choose(64);
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(result.paths.empty());
}

}  // namespace
