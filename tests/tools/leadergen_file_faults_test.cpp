// The built leadergen against what stands under the output's name and against a machine
// that fails or kills it: nothing replaced that is not a regular file the user may write,
// the previous file kept, and no temporary file left behind, whenever the run ends.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "leadergen_runner.h"
#include "machine_faults.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kOld = "previous leaders\r\n";
constexpr const char* kRun = "--country GER --land 20";
// Large enough that a kill lands in the middle of the run.
constexpr const char* kLongRun = "--country GER --land 400000";
constexpr int kKillRounds = 8;
constexpr int kLatestKillMs = 400;

std::vector<std::string> entriesOf(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

struct OutputCase {
    const char* name;
    std::function<void(const fs::path& folder)> arrange;
    std::string output;  // as given to -o, relative to the folder
    int exitCode;
    std::string errPart;
    std::function<void(const fs::path& folder)> check;
    bool asNobody = false;
};

void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenOutputs : public ::testing::TestWithParam<OutputCase> {};

TEST_P(LeadergenOutputs, AreReplacedOnlyWhenTheyAreTheUsersRegularFiles) {
    const OutputCase& c = GetParam();
    TempFolder folder;
    c.arrange(folder.path());
    std::string prefix;
    if (c.asNobody) {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
        fs::permissions(folder.path(), fs::perms::all);
        // The nobody account has no home; what it runs needs only the built program.
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    const LeadergenResult r =
        runLeadergen(folder.path(), std::string(kRun) + " -o '" + c.output + "'", prefix);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    c.check(folder.path());
    for (const std::string& name : entriesOf(folder.path()))
        EXPECT_FALSE(name.ends_with(".tmp")) << name << " was left behind";
}

void previous(const fs::path& folder) {
    writeBytes(folder / "Leaders.txt", kOld);
}
void keptPrevious(const fs::path& folder) {
    EXPECT_EQ(readBytes(folder / "Leaders.txt"), kOld);
}

const OutputCase kOutputCases[] = {
    {"NullDevice", [](const fs::path&) {}, "/dev/null", 1, "/dev/null",
     [](const fs::path&) {
         struct stat info {};
         ASSERT_EQ(::stat("/dev/null", &info), 0);
         EXPECT_TRUE(S_ISCHR(info.st_mode));
     }},
    {"Fifo", [](const fs::path& f) { ::mkfifo((f / "pipe").c_str(), 0666); }, "pipe", 1, "pipe",
     [](const fs::path& f) { EXPECT_TRUE(fs::is_fifo(f / "pipe")); }},
    {"Folder", [](const fs::path& f) { fs::create_directory(f / "mod_leaders.txt"); },
     "mod_leaders.txt", 1, "mod_leaders.txt",
     [](const fs::path& f) { EXPECT_TRUE(fs::is_directory(f / "mod_leaders.txt")); }},
    {"EmptyName", previous, "", 2, "-o", keptPrevious},
    {"Link",
     [](const fs::path& f) {
         fs::create_directory(f / "mod");
         writeBytes(f / "mod" / "leaders.txt", kOld);
         fs::create_symlink("mod/leaders.txt", f / "Leaders.txt");
     },
     "Leaders.txt", 0, "",
     [](const fs::path& f) {
         EXPECT_TRUE(fs::is_symlink(f / "Leaders.txt"));
         EXPECT_NE(readBytes(f / "mod" / "leaders.txt"), kOld);
     }},
    {"ReadOnlyFile",
     [](const fs::path& f) {
         previous(f);
         fs::permissions(f / "Leaders.txt", fs::perms::owner_read | fs::perms::others_read);
     },
     "Leaders.txt", 1, "Leaders.txt", keptPrevious, true},
    {"AnotherUsersFile", previous, "Leaders.txt", 1, "Leaders.txt", keptPrevious, true},
};

INSTANTIATE_TEST_SUITE_P(Leadergen, LeadergenOutputs, ::testing::ValuesIn(kOutputCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeadergenFullDisk, KeepsThePreviousFileAndLeavesNothing) {
    TempFolder folder;
    const fs::path disk = folder.path() / "disk";
    fs::create_directory(disk);
    const machine_faults::TinyDisk tiny(disk, 64);
    if (!tiny.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    previous(disk);
    const LeadergenResult r = runLeadergen(disk, "--country GER --land 2000");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(readBytes(disk / "Leaders.txt"), kOld);
    EXPECT_EQ(entriesOf(disk), std::vector<std::string>{"Leaders.txt"});
}

// ulimit -f, as a build script may set it: the run says "File too large" and keeps the old
// file, instead of vanishing by SIGXFSZ.
TEST(LeadergenFileSizeLimit, IsReportedAndKeepsThePreviousFile) {
    TempFolder folder;
    previous(folder.path());
    const LeadergenResult r =
        runLeadergen(folder.path(), "--country GER --land 2000", "ulimit -f 8; ");
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_EQ(readBytes(folder.path() / "Leaders.txt"), kOld);
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"Leaders.txt"});
}

// Starts a long run in `folder` and returns its process.
pid_t startLongRun(const fs::path& folder) {
    const std::string command =
        "cd '" + folder.string() + "' && exec '" LEADERGEN_PATH "' " + kLongRun + " 2>/dev/null";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t child = -1;
    posix_spawn(&child, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ);
    return child;
}

std::string signalName(int signal) {
    switch (signal) {
        case SIGKILL:
            return "Kill";
        case SIGINT:
            return "Interrupt";
        case SIGTERM:
            return "Terminate";
        default:
            return "HangUp";
    }
}

class LeadergenSignals : public ::testing::TestWithParam<int> {};

// The moments come from this seed, printed so that a failure can be replayed:
// LEADERS_KILL_SEED=N gives the same moments again.
std::uint32_t killMomentsSeed() {
    if (const char* given = std::getenv("LEADERS_KILL_SEED"))
        return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
    return std::random_device{}();
}

// Ended at random moments, the run leaves the previous file or the whole new one, and
// nothing else, and the next run writes as usual.
TEST_P(LeadergenSignals, LeaveThePreviousOrTheWholeFileAndNothingElse) {
    TempFolder folder;
    previous(folder.path());
    const std::uint32_t seed = killMomentsSeed();
    std::cout << "kill moments from LEADERS_KILL_SEED=" << seed << "\n";
    ::testing::Test::RecordProperty("kill_seed", std::to_string(seed));
    std::mt19937 moments(seed);
    std::uniform_int_distribution<int> delayMs(0, kLatestKillMs);
    for (int round = 0; round < kKillRounds; ++round) {
        const pid_t run = startLongRun(folder.path());
        ASSERT_GT(run, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(moments)));
        ::kill(run, GetParam());
        int status = 0;
        ::waitpid(run, &status, 0);
        // kill -9 between naming the finished file and the rename leaves it under the
        // run's name, for the next write to remove; any other signal leaves nothing.
        std::vector<std::string> left = entriesOf(folder.path());
        if (GetParam() == SIGKILL)
            std::erase(left, ".Leaders.txt." + std::to_string(run) + ".0.tmp");
        EXPECT_EQ(left, std::vector<std::string>{"Leaders.txt"})
            << "round " << round << ", LEADERS_KILL_SEED=" << seed;
        const std::string text = readBytes(folder.path() / "Leaders.txt");
        EXPECT_TRUE(text == kOld || text.ends_with("}\r\n"))
            << "round " << round << ", LEADERS_KILL_SEED=" << seed;
    }
    const LeadergenResult r = runLeadergen(folder.path(), kRun);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(entriesOf(folder.path()), std::vector<std::string>{"Leaders.txt"});
}

INSTANTIATE_TEST_SUITE_P(Leadergen, LeadergenSignals,
                         ::testing::Values(SIGKILL, SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return signalName(info.param); });

}  // namespace
