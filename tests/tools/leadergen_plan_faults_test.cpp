// leadergen --plan against a replace that fails once others took place: every previous file
// is put back as it was (the same file, not a copy), a target that had none is removed again,
// and no kept or temporary file is left, even when a termination signal comes meanwhile.
// POSIX only: the fault is another user's file in a sticky folder, which an unprivileged run
// may not replace though it may write it.
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>

#include "leadergen_runner.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlan = "seed = 5\nland = 40\nair = 3\n\n[GER]\n\n[AUS]\n\n[TEX]\n";
// The nobody account: it owns none of the folder's files but those it is given.
constexpr uid_t kNobody = 65534;
constexpr const char* kAsNobody = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
constexpr fs::perms kStickyAndOpenToAll = fs::perms::all | fs::perms::sticky_bit;
constexpr fs::perms kWritableByAll = fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read | fs::perms::group_write |
                                     fs::perms::others_read | fs::perms::others_write;

struct FileIdentity {
    ino_t inode = 0;
    nlink_t links = 0;
};

FileIdentity identityOf(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return {};
    return {info.st_ino, info.st_nlink};
}

class LeadergenPlanFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to run as another user";
        fs::permissions(folder.path(), kStickyAndOpenToAll);
        writeBytes(folder.path() / "plan.toml", kPlan);
    }
    // A previous file the run may replace: the run's own user owns it.
    void previousOfTheRunsUser(const char* name) {
        writeBytes(folder.path() / name, std::string("previous ") + name);
        ASSERT_EQ(::chown((folder.path() / name).c_str(), kNobody, kNobody), 0);
    }
    // GER.txt and AUS.txt the run's user may replace, TEX.txt only root.
    void previousFilesOnlyTexIsNotReplaceable() {
        previousOfTheRunsUser("GER.txt");
        previousOfTheRunsUser("AUS.txt");
        writeBytes(folder.path() / "TEX.txt", "previous TEX.txt");
        fs::permissions(folder.path() / "TEX.txt", kWritableByAll);
    }
    LeadergenResult planAsNobody() {
        return runLeadergen(folder.path(), "--plan plan.toml", kAsNobody);
    }

    TempFolder folder;
};

TEST_F(LeadergenPlanFaults, AReplaceRefusedAfterOthersPutsEveryPreviousFileBack) {
    previousOfTheRunsUser("GER.txt");
    // AUS.txt has no previous file. TEX.txt is root's: writable by all, but in the sticky
    // folder only its owner may replace it, so its replace fails after the others'.
    const fs::path tex = folder.path() / "TEX.txt";
    writeBytes(tex, "previous TEX.txt");
    fs::permissions(tex, kWritableByAll);
    const FileIdentity ger = identityOf(folder.path() / "GER.txt");

    const LeadergenResult r = planAsNobody();
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(r.err.find("TEX.txt"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(readBytes(folder.path() / "GER.txt"), "previous GER.txt");
    EXPECT_EQ(identityOf(folder.path() / "GER.txt").inode, ger.inode);
    EXPECT_EQ(identityOf(folder.path() / "GER.txt").links, 1u);
    EXPECT_EQ(readBytes(tex), "previous TEX.txt");
    EXPECT_EQ(entryNames(folder.path()),
              (std::set<std::string>{"GER.txt", "TEX.txt", "plan.toml"}));
}

TEST_F(LeadergenPlanFaults, ReplacesThatAllTakePlaceKeepNothingOfThePreviousFiles) {
    previousOfTheRunsUser("GER.txt");
    previousOfTheRunsUser("TEX.txt");
    const LeadergenResult r = planAsNobody();
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : {"GER.txt", "AUS.txt", "TEX.txt"}) {
        EXPECT_NE(readBytes(folder.path() / name).find(" = {\r\n"), std::string::npos) << name;
        EXPECT_EQ(identityOf(folder.path() / name).links, 1u) << name;
    }
    EXPECT_EQ(entryNames(folder.path()),
              (std::set<std::string>{"AUS.txt", "GER.txt", "TEX.txt", "plan.toml"}));
}

// A termination signal between the first replace and the settling: strace, the run's
// tracer, holds up every rename before it returns, so that the signal comes once GER.txt was
// replaced and while TEX.txt's replace, which fails, and the put-backs are still to come.
constexpr const char* kRenames = "rename,renameat,renameat2";
constexpr const char* kRenameDelayMicroseconds = "400000";
constexpr auto kPollEvery = std::chrono::milliseconds(1);
constexpr auto kPatience = std::chrono::seconds(30);

bool straceRuns() {
    return std::system("strace -qq -o /dev/null true >/dev/null 2>&1") == 0;
}

// strace, which runs the plan in `folder` as nobody with every rename held up.
pid_t startSlowedPlanAsNobody(const fs::path& folder) {
    const std::string command =
        "cd '" + folder.string() + "' && exec strace -f -qq -o /dev/null -e trace=" + kRenames +
        " -e inject=" + kRenames + ":delay_exit=" + kRenameDelayMicroseconds + " " + kAsNobody +
        "'" LEADERGEN_PATH "' --plan plan.toml >/dev/null 2>&1";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t tracer = -1;
    posix_spawn(&tracer, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ);
    return tracer;
}

// The traced run: the tracer's only child once the run is under way.
pid_t tracedRun(pid_t tracer) {
    std::ifstream children("/proc/" + std::to_string(tracer) + "/task/" + std::to_string(tracer) +
                           "/children");
    pid_t run = 0;
    children >> run;
    return run;
}

std::string signalName(int signal) {
    return signal == SIGINT ? "Interrupt" : signal == SIGTERM ? "Terminate" : "HangUp";
}

class LeadergenPlanSignals : public LeadergenPlanFaults,
                             public ::testing::WithParamInterface<int> {};

TEST_P(LeadergenPlanSignals, WaitUntilEveryPreviousFileIsBackThenEndTheRun) {
    if (!straceRuns()) GTEST_SKIP() << "needs strace";
    previousFilesOnlyTexIsNotReplaceable();
    const fs::path ger = folder.path() / "GER.txt";

    const pid_t tracer = startSlowedPlanAsNobody(folder.path());
    ASSERT_GT(tracer, 0);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (readBytes(ger) == "previous GER.txt" && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(kPollEvery);
    ASSERT_NE(readBytes(ger), "previous GER.txt") << "GER.txt was not replaced in time";
    // Read only now: as it starts, strace has short-lived children of its own.
    const pid_t run = tracedRun(tracer);
    ASSERT_GT(run, 0);
    ::kill(run, GetParam());
    int status = 0;
    ASSERT_EQ(::waitpid(tracer, &status, 0), tracer);

    // strace ends as its traced run ended.
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam());
    for (const char* name : {"GER.txt", "AUS.txt", "TEX.txt"})
        EXPECT_TRUE(readBytes(folder.path() / name) == std::string("previous ") + name) << name;
    EXPECT_EQ(entryNames(folder.path()),
              (std::set<std::string>{"AUS.txt", "GER.txt", "TEX.txt", "plan.toml"}));
}

INSTANTIATE_TEST_SUITE_P(Leadergen, LeadergenPlanSignals,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return signalName(info.param); });

}  // namespace
