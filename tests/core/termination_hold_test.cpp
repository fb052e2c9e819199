// A termination signal while files are replaced all or none: held off until the previous files
// are settled, it then ends the process as it would have, and the files are all new or all
// old with no kept name left. The signal is sent to the process, as kill does, while a thread
// started under a hold runs beside it, as the plan's writers do. POSIX only: the signal is
// caused with kill and the ended process read with waitpid.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>

#include "files/previous_files.h"
#include "files/temporary_cleanup.h"
#include "platform/file_ops.h"
#include "platform/termination_hold.h"
#include "temp_folder.h"

namespace leadercore {
namespace {

namespace fs = std::filesystem;

struct HeldCase {
    const char* name;
    int signal;
    bool secondReplaceWorks;
};

class TerminationHoldTest : public ::testing::TestWithParam<HeldCase> {
  protected:
    void SetUp() override {
        for (const char* name : {"GER.txt", "AUS.txt"}) {
            writeBytes(folder.path() / name, "old");
            writeBytes(folder.path() / (std::string("new ") + name), "new");
        }
    }
    // In a child: both targets replaced under a hold, the signal sent after the first.
    [[noreturn]] void replaceBothSignalledBetween() {
        temporaries::removeOnTerminationSignals();
        std::atomic<bool> stop{false};
        std::thread beside = platform::startedUnderHold([&stop] {
            return std::thread([&stop] {
                while (!stop) std::this_thread::yield();
            });
        });
        const fs::path ger = folder.path() / "GER.txt";
        const fs::path aus = folder.path() / "AUS.txt";
        PreviousFiles previous;
        {
            const platform::TerminationHold replacing;
            if (previous.keep(ger).failed() || previous.keep(aus).failed()) ::_exit(2);
            const bool gerReplaced = platform::replaceFile(folder.path() / "new GER.txt", ger);
            ::kill(::getpid(), GetParam().signal);
            const fs::path ausSource =
                folder.path() / (GetParam().secondReplaceWorks ? "new AUS.txt" : "missing");
            const bool ausReplaced = platform::replaceFile(ausSource, aus);
            previous.settle(gerReplaced && ausReplaced, [&](const fs::path& target) {
                return target == ger ? gerReplaced : ausReplaced;
            });
        }
        // Not reached when the signal took effect at the hold's end.
        stop = true;
        beside.join();
        ::_exit(0);
    }

    TempFolder folder;
};

TEST_P(TerminationHoldTest, EndsByTheSignalOnceTheFilesAreAllNewOrAllOld) {
    const pid_t child = ::fork();
    if (child == 0) replaceBothSignalledBetween();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), GetParam().signal);
    const std::string expected = GetParam().secondReplaceWorks ? "new" : "old";
    EXPECT_EQ(readBytes(folder.path() / "GER.txt"), expected);
    EXPECT_EQ(readBytes(folder.path() / "AUS.txt"), expected);
    std::set<std::string> left{"GER.txt", "AUS.txt"};
    if (!GetParam().secondReplaceWorks) left.insert("new AUS.txt");
    EXPECT_EQ(entryNames(folder.path()), left);
}

INSTANTIATE_TEST_SUITE_P(PreviousFiles, TerminationHoldTest,
                         ::testing::Values(HeldCase{"InterruptAllNew", SIGINT, true},
                                           HeldCase{"TerminateAllNew", SIGTERM, true},
                                           HeldCase{"HangUpAllNew", SIGHUP, true},
                                           HeldCase{"InterruptAllOld", SIGINT, false},
                                           HeldCase{"TerminateAllOld", SIGTERM, false},
                                           HeldCase{"HangUpAllOld", SIGHUP, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace leadercore
