// Parallel leadergen runs over one mod: each waits for the run that holds the folder's
// lock, reads what that run wrote, and a killed run's lock is free at once. The locks are
// real ones, held by this test or by a run of leadergen. POSIX only.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "leadergen_runner.h"
#include "machine_faults.h"
#include "mod_leaders.h"
#include "mods/folder_locks.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Long enough for any loaded machine; the runs wait for locks, not for time.
constexpr auto kPatience = std::chrono::seconds(60);
constexpr auto kPollStep = std::chrono::milliseconds(10);

fs::path leadersFolder(const fs::path& mod) {
    return mod / "history" / "leaders";
}

// The lock a run of leadergen takes, held by the test for as long as the object lives.
class HeldLock {
  public:
    explicit HeldLock(const fs::path& mod) {
        const fs::path file = leadersFolder(mod) / modids::kLockFileName;
        fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        EXPECT_GE(fd_, 0);
        EXPECT_EQ(::flock(fd_, LOCK_EX), 0);
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    void release() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
};

bool lockIsFree(const fs::path& mod) {
    const fs::path file = leadersFolder(mod) / modids::kLockFileName;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

// leadergen started in `folder` without waiting for it; standard error goes to `errors`.
pid_t startLeadergen(const fs::path& folder, const std::vector<std::string>& args,
                     const fs::path& errors) {
    std::vector<std::string> words{LEADERGEN_PATH};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, LEADERGEN_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(failed, 0);
    return pid;
}

int exitStatusOf(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool waitFor(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

bool saysWaiting(const fs::path& errors) {
    return readBytes(errors).find("waiting for another run over") != std::string::npos;
}

// Every ID that starts an entry (a line that begins with digits and " = {"), file by file.
std::map<std::int64_t, int> entriesOf(const fs::path& folder) {
    std::map<std::int64_t, int> seen;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string text = "\n" + readBytes(entry.path());
        for (std::size_t at = text.find('\n'); at != std::string::npos;
             at = text.find('\n', at + 1)) {
            std::size_t end = at + 1;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            if (end > at + 1 && text.compare(end, 4, " = {") == 0)
                ++seen[std::stoll(text.substr(at + 1, end - at - 1))];
        }
    }
    return seen;
}

TEST(LeadergenLock, WaitsForTheHolderAndTakesTheIdsItLeftFree) {
    TempFolder mod, logs;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n");
    HeldLock held(mod.path());
    const fs::path errors = logs.path() / "err.txt";
    const pid_t run = startLeadergen(mod.path(),
                                     {"--mod", ".", "--next-free", "--country", "GER", "--land",
                                      "2", "-o", "history/leaders/ENG.txt"},
                                     errors);
    ASSERT_TRUE(waitFor([&] { return saysWaiting(errors); })) << readBytes(errors);
    EXPECT_EQ(::waitpid(run, nullptr, WNOHANG), 0);
    EXPECT_FALSE(fs::exists(leadersFolder(mod.path()) / "ENG.txt"));

    // What the holder writes before it lets go is what the waiting run must see.
    writeLeaders(mod.path(), "SOV.txt", "590001 = { }\n590002 = { }\n");
    held.release();
    ASSERT_EQ(exitStatusOf(run), 0) << readBytes(errors);
    EXPECT_EQ(readBytes(leadersFolder(mod.path()) / "ENG.txt").rfind("590003 = {\r\n", 0), 0u);
}

TEST(LeadergenLock, SixParallelRunsTakeSixRanges) {
    constexpr int kRuns = 6;
    constexpr int kLeadersPerRun = 50;
    TempFolder mod, logs;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n590060 = { }\n");
    std::vector<pid_t> runs;
    for (int i = 0; i < kRuns; ++i)
        runs.push_back(startLeadergen(mod.path(),
                                      {"--mod", ".", "--next-free", "--country", "GER", "--land",
                                       std::to_string(kLeadersPerRun), "-o",
                                       "history/leaders/run" + std::to_string(i) + ".txt"},
                                      logs.path() / ("err" + std::to_string(i) + ".txt")));
    for (int i = 0; i < kRuns; ++i)
        EXPECT_EQ(exitStatusOf(runs[i]), 0)
            << readBytes(logs.path() / ("err" + std::to_string(i) + ".txt"));

    const std::map<std::int64_t, int> entries = entriesOf(leadersFolder(mod.path()));
    EXPECT_EQ(entries.size(), std::size_t{kRuns * kLeadersPerRun + 2});
    for (const auto& [id, times] : entries) EXPECT_EQ(times, 1) << id << " is defined twice";
}

TEST(LeadergenLock, AKilledRunLeavesItsLockFree) {
    // The run locks a, then waits for b, which the test holds: killed there, it holds a.
    TempFolder root, logs;
    const fs::path a = root.path() / "a";
    const fs::path b = root.path() / "b";
    writeLeaders(a, "GER.txt", "1 = { }\n");
    writeLeaders(b, "GER.txt", "2 = { }\n");
    HeldLock heldB(b);
    const fs::path errors = logs.path() / "err.txt";
    const pid_t run = startLeadergen(
        root.path(), {"--mod", "a", "--mod", "b", "--next-free", "--country", "GER", "--land", "1"},
        errors);
    ASSERT_TRUE(waitFor([&] { return saysWaiting(errors); })) << readBytes(errors);
    EXPECT_FALSE(lockIsFree(a));
    ::kill(run, SIGKILL);
    EXPECT_EQ(exitStatusOf(run), -1);
    EXPECT_TRUE(lockIsFree(a));

    const LeadergenResult next =
        runLeadergen(root.path(), "--mod a --next-free --country GER --land 1");
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.err.find("waiting"), std::string::npos) << next.err;
}

// The run's exit status, or none when it has not ended within the patience (it is then
// killed): a run waiting for itself never ends.
std::optional<int> endsWithin(pid_t run) {
    int status = 0;
    const bool ended = waitFor([&] { return ::waitpid(run, &status, WNOHANG) == run; });
    if (ended) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    ::kill(run, SIGKILL);
    ::waitpid(run, nullptr, 0);
    return std::nullopt;
}

// The same mod under a second name, for as long as the object lives: a bind mount where the
// test may mount, else a symbolic link.
class SecondName {
  public:
    SecondName(const fs::path& mod, const fs::path& name) : name_(name) {
        fs::create_directory(name);
        mounted_ = ::mount(mod.c_str(), name.c_str(), nullptr, MS_BIND, nullptr) == 0;
        if (mounted_) return;
        fs::remove(name);
        fs::create_directory_symlink(mod, name);
    }
    ~SecondName() {
        if (mounted_) ::umount2(name_.c_str(), MNT_DETACH);
    }
    SecondName(const SecondName&) = delete;
    SecondName& operator=(const SecondName&) = delete;

  private:
    fs::path name_;
    bool mounted_ = false;
};

TEST(LeadergenLock, ARunOverOneModUnderTwoNamesNeverWaitsForItself) {
    TempFolder root, logs;
    writeLeaders(root.path() / "mod", "GER.txt", "590000 = { }\n");
    const SecondName second(root.path() / "mod", root.path() / "mod2");
    const std::vector<std::vector<std::string>> runs{
        {"--mod", "mod", "--mod", "mod2", "--next-free", "--country", "GER", "--land", "1"},
        {"--mod", "mod", "--next-free", "--country", "GER", "--land", "1", "-o",
         "mod2/history/leaders/ENG.txt"},
    };
    for (const std::vector<std::string>& args : runs) {
        const fs::path errors = logs.path() / "err.txt";
        const std::optional<int> status = endsWithin(startLeadergen(root.path(), args, errors));
        EXPECT_EQ(status, 0) << ::testing::PrintToString(args) << readBytes(errors);
        EXPECT_FALSE(saysWaiting(errors)) << readBytes(errors);
    }
}

TEST(LeadergenLock, ACheckTakesNoLockAndWaitsForNoRun) {
    TempFolder mod;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n590000 = { }\n");
    const HeldLock held(mod.path());
    const LeadergenResult check = runLeadergen(mod.path(), "--mod . --check");
    EXPECT_EQ(check.exitCode, 3) << check.err;
    EXPECT_EQ(check.err.find("waiting"), std::string::npos) << check.err;
}

// leadergen run in a working folder deeper than the system's limit on a whole path, which
// only a walk of relative steps reaches; its exit status, standard error in `errors`.
int runInDeepFolder(const fs::path& top, const std::vector<fs::path>& steps,
                    std::vector<std::string> args, const fs::path& errors) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::chdir(top.c_str()) != 0) ::_exit(126);
        for (const fs::path& step : steps)
            if (::chdir(step.c_str()) != 0) ::_exit(126);
        const int err = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (err < 0 || ::dup2(err, STDERR_FILENO) < 0) ::_exit(126);
        std::vector<char*> argv{const_cast<char*>(LEADERGEN_PATH)};
        for (std::string& word : args) argv.push_back(word.data());
        argv.push_back(nullptr);
        ::execv(LEADERGEN_PATH, argv.data());
        ::_exit(127);
    }
    return exitStatusOf(child);
}

TEST(LeadergenLock, AModInAWorkingFolderPastThePathLimitIsReadAndLocked) {
    constexpr std::size_t kDeeperThanPathMax = 5040;
    constexpr std::size_t kStepLength = 120;
    TempFolder root, logs;
    std::vector<fs::path> steps;
    std::size_t length = root.path().native().size();
    while (length < kDeeperThanPathMax) {
        steps.emplace_back(std::string(kStepLength, 'd'));
        length += kStepLength + 1;
    }
    // Made through relative steps as well: no call may take the whole path at once.
    const pid_t maker = ::fork();
    if (maker == 0) {
        if (::chdir(root.path().c_str()) != 0) ::_exit(1);
        for (const fs::path& step : steps)
            if (::mkdir(step.c_str(), 0755) != 0 || ::chdir(step.c_str()) != 0) ::_exit(1);
        if (::mkdir("history", 0755) != 0 || ::mkdir("history/leaders", 0755) != 0) ::_exit(1);
        const int file = ::open("history/leaders/GER.txt", O_WRONLY | O_CREAT, 0644);
        ::_exit(file >= 0 && ::write(file, "5 = { }\n", 8) == 8 ? 0 : 1);
    }
    ASSERT_EQ(exitStatusOf(maker), 0);

    const fs::path errors = logs.path() / "err.txt";
    const std::vector<std::vector<std::string>> runs{
        {"--mod", ".", "--check"},
        {"--mod", ".", "--next-free", "--country", "GER", "--land", "2", "-o",
         "history/leaders/ENG.txt"},
    };
    for (const std::vector<std::string>& args : runs)
        EXPECT_EQ(runInDeepFolder(root.path(), steps, args, errors), 0)
            << ::testing::PrintToString(args) << readBytes(errors);
    // The tree is removed step by step as well.
    const pid_t remover = ::fork();
    if (remover == 0) {
        if (::chdir(root.path().c_str()) != 0) ::_exit(1);
        for (const fs::path& step : steps)
            if (::chdir(step.c_str()) != 0) ::_exit(1);
        std::error_code ignored;
        fs::remove_all("history", ignored);
        for (auto step = steps.rbegin(); step != steps.rend(); ++step)
            if (::chdir("..") != 0 || ::rmdir(step->c_str()) != 0) ::_exit(1);
        ::_exit(0);
    }
    EXPECT_EQ(exitStatusOf(remover), 0);
}

TEST(LeadergenLock, ALockTheSystemRefusesIsSaidAsRefusedAndNothingIsWritten) {
    TempFolder mod, logs;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n");
    const fs::path errors = logs.path() / "err.txt";
    // A file system without locks answers flock with ENOLCK, as this filter does.
    const int status = machine_faults::runRefusingSystemCall(SYS_flock, ENOLCK, [&] {
        const pid_t run = startLeadergen(
            mod.path(),
            {"--mod", ".", "--country", "GER", "--land", "1", "-o", "history/leaders/ENG.txt"},
            errors);
        return exitStatusOf(run);
    });
    if (status == 126) GTEST_SKIP() << "the system call filter could not be put in place";
    EXPECT_EQ(status, 2) << readBytes(errors);
    EXPECT_NE(readBytes(errors).find("the system refused to lock it"), std::string::npos)
        << readBytes(errors);
    EXPECT_FALSE(saysWaiting(errors)) << readBytes(errors);
    EXPECT_FALSE(fs::exists(leadersFolder(mod.path()) / "ENG.txt"));
}

}  // namespace
