/*
 * Runs this same test program a second time as a child process that holds a folder's lock, so that
 * a case can meet a lock another process owns. The constructor passes the paths through the
 * environment and returns once the child reports the lock on its output, or has ended without it.
 * release() creates a file the child polls for, then waits for the child to end.
 */
#include "other_run_lock.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#ifdef _WIN32
#include <windows.h>
#endif

#include "mods/folder_locks.h"
#include "mods/lock_failure_words.h"
#include "temp_folder.h"

namespace mod_tests {

namespace {

namespace fs = std::filesystem;

// The holder learns its folder and its release file from the environment it inherits.
constexpr const char* kHeldFolderVariable = "LEADERS_TEST_HELD_FOLDER";
constexpr const char* kReleaseFileVariable = "LEADERS_TEST_RELEASE_FILE";
constexpr const char* kLockedLine = "other run: locked";
// Begins with a space because it is appended straight to the quoted program path; a DISABLED_ case
// is skipped unless the first flag is given.
constexpr const char* kHolderFilter =
    " --gtest_also_run_disabled_tests --gtest_filter=OtherRunLock.DISABLED_HoldsTheLock";
constexpr auto kPollStep = std::chrono::milliseconds(20);

#ifdef _WIN32
fs::path thisProgram() {
    std::array<wchar_t, MAX_PATH> path{};
    GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    return fs::path(path.data());
}
void setVariable(const char* name, const fs::path& value) {
    _putenv_s(name, value.string().c_str());
}
FILE* startHolder() {
    // cmd.exe takes the whole line in quotes when it begins with one.
    const std::wstring command =
        L"\"\"" + thisProgram().wstring() + L"\"" + fs::path(kHolderFilter).wstring() + L"\"";
    return _wpopen(command.c_str(), L"r");
}
int endHolder(FILE* pipe) {
    return _pclose(pipe);
}
#else
FILE* startHolder() {
    // The link is resolved here, since in the shell popen starts it would name the shell.
    const std::string command =
        "'" + fs::read_symlink("/proc/self/exe").string() + "'" + kHolderFilter;
    return popen(command.c_str(), "r");
}
void setVariable(const char* name, const fs::path& value) {
    setenv(name, value.c_str(), 1);
}
int endHolder(FILE* pipe) {
    return pclose(pipe);
}
#endif

}  // namespace

OtherRunLock::OtherRunLock(const fs::path& leadersFolder)
    : releaseFile_(leadersFolder.parent_path() / "release-the-other-run") {
    setVariable(kHeldFolderVariable, leadersFolder);
    setVariable(kReleaseFileVariable, releaseFile_);
    pipe_ = startHolder();
    if (!pipe_) return;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), static_cast<int>(line.size()), pipe_)) {
        if (std::string(line.data()).rfind(kLockedLine, 0) == 0) return;
    }
    // The output ended without the locked line, so no lock is held; the null pipe makes release()
    // do nothing.
    endHolder(pipe_);
    pipe_ = nullptr;
}

void OtherRunLock::release() {
    if (!pipe_) return;
    writeBytes(releaseFile_, "");
    std::array<char, 512> line{};
    // Reads the holder's remaining output to its end, so it cannot block on a full pipe.
    while (std::fgets(line.data(), static_cast<int>(line.size()), pipe_)) {
    }
    endHolder(pipe_);
    pipe_ = nullptr;
    // Removed only after the holder has ended: it looks every 20 ms, and could miss a file deleted
    // sooner and wait forever.
    fs::remove(releaseFile_);
}

// The other process: holds the folder's lock until the release file appears. Started only
// by OtherRunLock, which names the folder in the environment.
TEST(OtherRunLock, DISABLED_HoldsTheLock) {
    const char* folder = std::getenv(kHeldFolderVariable);
    const char* release = std::getenv(kReleaseFileVariable);
    ASSERT_TRUE(folder && release);
    modids::FolderLocks locks;
    modids::LockFailure error;
    ASSERT_EQ(locks.lock(
                  {fs::path(folder)}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Locked)
        << modids::englishLockFailure(error);
    // std::endl flushes; a line left in the buffer would keep the constructor reading while this
    // process waits for the release file.
    std::cout << kLockedLine << std::endl;
    while (!fs::exists(release)) std::this_thread::sleep_for(kPollStep);
}

}  // namespace mod_tests
