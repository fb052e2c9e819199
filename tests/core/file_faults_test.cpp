// The atomic writer on a failing machine and against a careless user: each fault is caused
// for real, and each must leave the previous file as it was, no temporary file behind and
// a reason the windows can name.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <tuple>

#include "files/atomic_file.h"
#include "files/temporary_cleanup.h"
#include "files/temporary_names.h"
#include "files/text_file.h"
#include "machine_faults.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using leadercore::FileFailureKind;
using namespace machine_faults;

// Several of the writer's chunks, so that the faults meet its writes past the cache too.
constexpr std::size_t kBigWrite = 4 << 20;
constexpr int kTinyDiskKilobytes = 64;
// Inside a device block: a direct write then stops short of the block's end.
constexpr rlim_t kSmallFileLimit = 4096 + 100;
constexpr const char* kOldText = "previous leaders\r\n";

struct Scene {
    fs::path folder;  // where the target lives
    fs::path target;
    TinyDisk* disk = nullptr;
    std::string skipReason;
};

enum class Machine { AsIs, TinyDiskInTheFolder, SmallFileSizeLimit };

struct WriteFault {
    const char* name;
    std::function<void(Scene&)> arrange;
    FileFailureKind expected;
    bool asNobody = false;
    bool keepsPrevious = true;  // the target was a regular file holding kOldText
    Machine machine = Machine::AsIs;
};

// Started by root, the writer runs as nobody and the files must be nobody's; started by
// anyone else, they are the user's own already.
void giveToNobody(const fs::path& path) {
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNoGroup), 0);
    }
}

// Writes kBigWrite bytes through the writer and reports the kind of its failure.
int attemptWrite(const fs::path& target) {
    leadercore::AtomicFileWriter file(target);
    if (!file.open()) return static_cast<int>(file.failure().kind);
    file.buffer().append(kBigWrite, 'x');
    if (!file.flushIfFull() || !file.commit()) return static_cast<int>(file.failure().kind);
    return static_cast<int>(FileFailureKind::None);
}

// Each fault also on a single core, where the writer's chunks go past the cache: through
// the system's queue of writes, and on threads where the system refuses that queue.
enum class Cores { All, One, OneWithoutIoUring };

class WriteFaults : public ::testing::TestWithParam<std::tuple<WriteFault, Cores>> {
  protected:
    TempFolder temp;
};

TEST_P(WriteFaults, AreRefusedKeepThePreviousFileAndLeaveNoTemporary) {
    const WriteFault& fault = std::get<0>(GetParam());
    Scene scene{temp.path() / "work", temp.path() / "work" / "Leaders.txt", nullptr, {}};
    fs::create_directory(scene.folder);
    std::optional<TinyDisk> disk;
    if (fault.machine == Machine::TinyDiskInTheFolder) {
        disk.emplace(scene.folder, kTinyDiskKilobytes);
        if (!disk->mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
        scene.disk = &*disk;
    }
    writeBytes(scene.target, kOldText);
    fault.arrange(scene);
    if (!scene.skipReason.empty()) GTEST_SKIP() << scene.skipReason;

    std::optional<FileSizeLimit> limit;
    if (fault.machine == Machine::SmallFileSizeLimit) limit.emplace(kSmallFileLimit);
    const Cores cores = std::get<1>(GetParam());
    std::optional<OneCore> oneCore;
    if (cores != Cores::All) oneCore.emplace();
    const auto attempt = [&] {
        return fault.asNobody ? runAsNobody([&] { return attemptWrite(scene.target); })
                              : attemptWrite(scene.target);
    };
    const int kind = cores == Cores::OneWithoutIoUring ? runWithoutIoUring(attempt) : attempt();
    limit.reset();
    oneCore.reset();

    EXPECT_EQ(kind, static_cast<int>(fault.expected));
    if (fault.keepsPrevious) {
        EXPECT_EQ(readBytes(scene.target), kOldText);
    }
    int entries = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(scene.folder)) {
        EXPECT_FALSE(leadercore::temporaryOwner(entry.path(), scene.target))
            << entry.path() << " was left behind";
        ++entries;
    }
    EXPECT_LE(entries, 2);  // the target, and at most the one thing the fault placed
}

const WriteFault kWriteFaults[] = {
    {"ReadOnlyFileOfTheUser",
     [](Scene& s) {
         giveToNobody(s.folder);
         giveToNobody(s.target);
         fs::permissions(s.target, fs::perms::owner_read | fs::perms::group_read);
     },
     FileFailureKind::NoPermission, true},
    {"AnotherUsersFileInASharedFolder",
     [](Scene& s) {
         if (::geteuid() != 0) s.skipReason = "needs root to own a file as another user";
         fs::permissions(s.folder, fs::perms::all);
     },
     FileFailureKind::NoPermission, true},
    {"ReadOnlyFolder",
     [](Scene& s) {
         giveToNobody(s.folder);
         giveToNobody(s.target);
         fs::permissions(s.folder, fs::perms::owner_read | fs::perms::owner_exec);
     },
     FileFailureKind::NoPermission, true},
    {"Folder",
     [](Scene& s) {
         fs::remove(s.target);
         fs::create_directory(s.target);
     },
     FileFailureKind::Folder, false, false},
    {"Fifo",
     [](Scene& s) {
         fs::remove(s.target);
         ASSERT_EQ(::mkfifo(s.target.c_str(), 0666), 0);
     },
     FileFailureKind::NotRegularFile, false, false},
    {"LinkToTheNullDevice",
     [](Scene& s) {
         fs::remove(s.target);
         fs::create_symlink("/dev/null", s.target);
     },
     FileFailureKind::NotRegularFile, false, false},
    {"MissingFolder", [](Scene& s) { s.target = s.folder / "gone" / "Leaders.txt"; },
     FileFailureKind::FolderMissing, false, false},
    {"LinkLoop",
     [](Scene& s) {
         fs::remove(s.target);
         fs::create_symlink("Leaders.txt", s.target);
     },
     FileFailureKind::Other, false, false},
    {"FullDisk", [](Scene&) {}, FileFailureKind::DiskFull, false, true,
     Machine::TinyDiskInTheFolder},
    {"ReadOnlyDisk",
     [](Scene& s) {
         if (!s.disk->makeReadOnly()) s.skipReason = "cannot remount read-only";
     },
     FileFailureKind::ReadOnlyFileSystem, false, true, Machine::TinyDiskInTheFolder},
    {"FileSizeLimit", [](Scene&) {}, FileFailureKind::FileTooLarge, false, true,
     Machine::SmallFileSizeLimit},
};

std::string caseName(const ::testing::TestParamInfo<WriteFaults::ParamType>& info) {
    constexpr const char* kSuffixes[] = {"", "OnOneCore", "OnOneCoreWithoutIoUring"};
    return std::string(std::get<0>(info.param).name) +
           kSuffixes[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(AtomicFile, WriteFaults,
                         ::testing::Combine(::testing::ValuesIn(kWriteFaults),
                                            ::testing::Values(Cores::All, Cores::One,
                                                              Cores::OneWithoutIoUring)),
                         caseName);

// A process that keeps the default disposition of SIGXFSZ, as every program starts: the
// write past the limit must come back as a failure, not end the process.
TEST(AtomicFileSizeLimit, IsAFailureNotASignal) {
    TempFolder temp;
    const fs::path target = temp.path() / "Leaders.txt";
    writeBytes(target, kOldText);
    const pid_t child = ::fork();
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit limit{kSmallFileLimit, kSmallFileLimit};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(attemptWrite(target));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(FileFailureKind::FileTooLarge));
    EXPECT_EQ(readBytes(target), kOldText);
    EXPECT_EQ(temp.fileCount(), 1);
}

}  // namespace
#endif
