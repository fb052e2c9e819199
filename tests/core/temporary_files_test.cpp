// Temporary files never outlive their run: a killed run's named leftovers are removed by
// the next write to the same file, alone or one of a batch's, and only those; a signal
// removes the files it would otherwise leave.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>

#include "files/atomic_file.h"
#include "files/file_batch.h"
#include "files/temporary_cleanup.h"
#include "files/temporary_names.h"
#include "files/text_file.h"
#include "machine_faults.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using leadercore::temporaryName;
using leadercore::temporaryOwner;

// An owner of nullopt means the name must not be taken for a temporary of Leaders.txt, so a
// cleanup would leave that file alone.
struct NameCase {
    const char* name;
    std::string candidate;
    std::optional<unsigned long> owner;
};

class TemporaryNames : public ::testing::TestWithParam<NameCase> {};

// Candidate and target share the folder /w, so the answer depends on the file name alone.
TEST_P(TemporaryNames, TellOurOwnFilesAndTheirProcess) {
    EXPECT_EQ(temporaryOwner(fs::path("/w") / GetParam().candidate, "/w/Leaders.txt"),
              GetParam().owner);
}

// A matching name is a dot, the target's full name, the process ID, the attempt number and tmp,
// joined by dots. Each refused row breaks one of these parts. A name matched too loosely could
// cost a user's file.
INSTANTIATE_TEST_SUITE_P(
    AtomicFile, TemporaryNames,
    ::testing::Values(NameCase{"Ours", ".Leaders.txt.4242.0.tmp", 4242},
                      NameCase{"OursLaterAttempt", ".Leaders.txt.7.99.tmp", 7},
                      NameCase{"AnotherFilesTemporary", ".Other.txt.4242.0.tmp", std::nullopt},
                      NameCase{"NotHidden", "Leaders.txt.4242.0.tmp", std::nullopt},
                      NameCase{"NoProcess", ".Leaders.txt..0.tmp", std::nullopt},
                      NameCase{"WordsForNumbers", ".Leaders.txt.pid.0.tmp", std::nullopt},
                      NameCase{"NoAttempt", ".Leaders.txt.4242.tmp", std::nullopt},
                      NameCase{"OtherEnding", ".Leaders.txt.4242.0.txt", std::nullopt},
                      NameCase{"TooManyDigits", ".Leaders.txt.12345678901.0.tmp", std::nullopt},
                      NameCase{"TheFileItself", "Leaders.txt", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// Making a name and reading it back must agree, or the leftovers of an ended run would never be
// recognised.
TEST(TemporaryNames, RoundTrip) {
    const fs::path name = temporaryName("/w/Leaders.txt", 31337, 3);
    EXPECT_EQ(name, fs::path("/w/.Leaders.txt.31337.3.tmp"));
    EXPECT_EQ(temporaryOwner(name, "/w/Leaders.txt"), 31337ul);
}

// How the next write reaches the file: alone, or as the second of a batch's files in the
// folder, after the batch read the folder for the first.
struct NextWrite {
    const char* name;
    // Returns true only when the whole write succeeded, so the test can require it before looking
    // at the folder.
    bool (*write)(const fs::path& target);
};

bool writeAlone(const fs::path& target) {
    return leadercore::writeTextFile(target, u"x\r\n", leadercore::CodePage::Latin1).ok();
}

// GER.txt goes first, so the target is written after the batch has already read the folder. Its
// leftovers must still be found then. The batch is declared before the writers that point to it
// and so outlives them.
bool writeInABatch(const fs::path& target) {
    leadercore::FileBatch batch(1);
    const auto write = [&batch](const fs::path& file) {
        leadercore::AtomicFileWriter writer(file, &batch);
        return writer.open() && writer.write("x\r\n") && writer.commit();
    };
    return write(target.parent_path() / "GER.txt") && write(target);
}

class LeftoverTemporaries : public ::testing::TestWithParam<NextWrite> {};

// Each file differs from a true leftover in one respect: a running process, another target, a name
// without numbers, or a folder in place of a file. Only the two files of the ended process may go.
TEST_P(LeftoverTemporaries, TheNextWriteRemovesThoseOfEndedRunsAndNothingElse) {
    TempFolder folder;
    const fs::path target = folder.path() / "Leaders.txt";
    const unsigned long ended = machine_faults::endedProcessId();
    // The parent process is sure to be running and is not this process, so it stands for another
    // run still at work on the same target.
    const unsigned long alive = static_cast<unsigned long>(::getppid());
    const fs::path endedRun = temporaryName(target, ended, 0);
    const fs::path endedRunAgain = temporaryName(target, ended, 1);
    const fs::path runningRun = temporaryName(target, alive, 0);
    const fs::path otherFile = temporaryName(folder.path() / "song.txt", ended, 0);
    const fs::path lookalike = folder.path() / ".Leaders.txt.backup.tmp";
    // The name matches in full and its process has ended, so only its being a folder protects it.
    const fs::path folderOfThatName = temporaryName(target, ended, 2);
    for (const fs::path& file : {endedRun, endedRunAgain, runningRun, otherFile, lookalike})
        writeBytes(file, "half");
    fs::create_directory(folderOfThatName);

    ASSERT_TRUE(GetParam().write(target));
    EXPECT_FALSE(fs::exists(endedRun));
    EXPECT_FALSE(fs::exists(endedRunAgain));
    EXPECT_TRUE(fs::exists(runningRun));
    EXPECT_TRUE(fs::exists(otherFile));
    EXPECT_TRUE(fs::exists(lookalike));
    EXPECT_TRUE(fs::is_directory(folderOfThatName));
    EXPECT_EQ(readBytes(target), "x\r\n");
}

INSTANTIATE_TEST_SUITE_P(AtomicFile, LeftoverTemporaries,
                         ::testing::Values(NextWrite{"Alone", writeAlone},
                                           NextWrite{"InABatch", writeInABatch}),
                         [](const auto& info) { return std::string(info.param.name); });

// The parameter is the number of the signal the child raises on itself.
class SignalCleanup : public ::testing::TestWithParam<int> {};

// The child records a file as its temporary and is ended by the signal, as leadergen is.
TEST_P(SignalCleanup, RemovesTheRecordedFileAndEndsByTheSignal) {
    TempFolder folder;
    const fs::path file = folder.path() / ".Leaders.txt.1.0.tmp";
    const fs::path unrelated = folder.path() / "Leaders.txt";
    writeBytes(file, "half");
    writeBytes(unrelated, "old");
    const pid_t child = ::fork();
    // Only the child installs the handlers, which leaves the test process as it was. The exit
    // after the raise is reached only if the signal did not end the child. It skips the
    // destructors, so the child never removes the folder its parent still checks.
    if (child == 0) {
        leadercore::temporaries::removeOnTerminationSignals();
        leadercore::temporaries::remember(file);
        ::raise(GetParam());
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The status holds a signal number only if a signal ended the child. A handler that cleaned up
    // and then exited normally would fail here, and a parent shell could not tell that the run was
    // interrupted.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), GetParam());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(readBytes(unrelated), "old");
}

// Once a file is committed under its final name it must be forgotten, or a later signal would
// delete finished work. The child remembers and forgets the same path before it raises the signal,
// and the content must stay whole.
TEST(SignalCleanupRecord, AForgottenFileIsLeftAlone) {
    TempFolder folder;
    const fs::path file = folder.path() / "committed.txt";
    writeBytes(file, "whole");
    const pid_t child = ::fork();
    if (child == 0) {
        leadercore::temporaries::removeOnTerminationSignals();
        leadercore::temporaries::remember(file);
        leadercore::temporaries::forget(file);
        ::raise(SIGTERM);
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(readBytes(file), "whole");
}

INSTANTIATE_TEST_SUITE_P(AtomicFile, SignalCleanup, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, and words
                             // read better in a report than signal numbers.
                             return std::string(info.param == SIGINT    ? "Interrupt"
                                                : info.param == SIGTERM ? "Terminate"
                                                                        : "HangUp");
                         });

}  // namespace
#endif
