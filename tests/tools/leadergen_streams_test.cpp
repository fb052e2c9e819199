// leadergen with its standard streams closed, full or without a reader, and a mod file
// it may not read. POSIX shells and users only.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "leadergen_runner.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct StreamCase {
    const char* name;
    const char* args;
    int exitCode;
    const char* errPart;  // what standard error must say, when it is open
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenStreams : public ::testing::TestWithParam<StreamCase> {};

// A closed stream must never become Leaders.txt: the file holds leaders and nothing else.
TEST_P(LeadergenStreams, NeverWriteMessagesIntoTheFile) {
    const StreamCase& c = GetParam();
    TempFolder folder;
    const LeadergenResult r = runLeadergen(folder.path(), c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
    EXPECT_NE(r.err.find(c.errPart), std::string::npos) << r.err;
    if (!fs::exists(folder.path() / "Leaders.txt")) return;
    const std::string text = readBytes(folder.path() / "Leaders.txt");
    EXPECT_EQ(text.rfind("590000 = {\r\n", 0), 0u) << text.substr(0, 80);
    EXPECT_EQ(text.find("\xE6\xAD\xA3\xE5\x9C\xA8"), std::string::npos);  // 正在, a status line
}

INSTANTIATE_TEST_SUITE_P(
    Redirections, LeadergenStreams,
    ::testing::Values(
        StreamCase{"StandardErrorClosed", "--country GER --land 20 --progress 2>&-", 0, ""},
        StreamCase{"StandardOutputClosed", "--country GER --land 20 >&-", 0, ""},
        StreamCase{"AllThreeClosed", "--country GER --land 20 <&- >&- 2>&-", 0, ""},
        StreamCase{"PreviewToAFullDevice", "--preview --country GER >/dev/full", 1,
                   "cannot write the preview to standard output: No space left on device"},
        StreamCase{"PreviewToAClosedOutput", "--preview --country GER >&-", 1,
                   "cannot write the preview to standard output"},
        StreamCase{"CheckToAFullDevice", "--mod '" MOD_FIXTURE "' --check >/dev/full", 1,
                   "cannot write the list to standard output"}),
    [](const auto& info) { return std::string(info.param.name); });

// Standard error is a pipe whose reader is gone before the first message: every message
// fails, and the run must still write its file and say so by its exit status.
TEST(LeadergenStreams, BrokenPipeOnStandardErrorDoesNotStopTheRun) {
    TempFolder folder;
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    close(pipeEnds[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    const std::string output = (folder.path() / "Leaders.txt").string();
    const char* argv[] = {LEADERGEN_PATH, "--country", "GER",          "--land", "3000",
                          "--progress",   "-o",        output.c_str(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(
        posix_spawn(&child, LEADERGEN_PATH, &actions, nullptr, const_cast<char**>(argv), environ),
        0);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string text = readBytes(output);
    EXPECT_NE(text.find("\r\n592999 = {\r\n"), std::string::npos);
}

// A disk that fills up in mid-run: a small tmpfs in a mount namespace of its own, so that
// nothing outlives the test.
TEST(LeadergenStreams, FullDiskIsExplainedNamingTheFile) {
    TempFolder folder;
    const fs::path disk = folder.path() / "disk";
    fs::create_directories(disk);
    if (system(("unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs \"" + disk.string() +
                "\"' 2>/dev/null")
                   .c_str()) != 0)
        GTEST_SKIP() << "no mount namespace for a small tmpfs";
    const std::string errors = (folder.path() / "err").string();
    const std::string command = "unshare -m sh -c 'mount -t tmpfs -o size=64k tmpfs \"" +
                                disk.string() + "\" && \"" LEADERGEN_PATH "\" --country GER " +
                                "--land 3000 -o \"" + disk.string() + "/mod_leaders.txt\"' 2>'" +
                                errors + "'";
    const int status = system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string err = readBytes(errors);
    EXPECT_NE(err.find("leadergen: writing " + disk.string() + "/mod_leaders.txt failed: "),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("No space left on device; the previous file is kept\n"), std::string::npos)
        << err;
}

// Root reads every file whatever its mode, so the check runs as nobody when we are root.
TEST(LeadergenStreams, UnreadableModFileIsNamed) {
    std::string asUser;
    if (geteuid() == 0) {
        if (system("setpriv --version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "setpriv is needed to run as another user";
        asUser = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    TempFolder mod;
    fs::create_directories(mod.path() / "history" / "leaders");
    writeBytes(mod.path() / "history" / "leaders" / "GER.txt", "1 = { }\n");
    chmod((mod.path() / "history" / "leaders" / "GER.txt").c_str(), 0);
    const LeadergenResult r =
        runLeadergen(mod.path(), "--mod " + quotedArgument(mod.path()) + " --check", asUser);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "leadergen: " + mod.path().string() +
                         "/history/leaders/GER.txt: Permission denied\n");
}

}  // namespace
