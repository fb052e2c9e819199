// The run session over real folders: the re-check just before the replace, where the range
// goes, a run that gives up on a folder another holder keeps locked, and the whole run with
// a program's steps.
#include "runs/run_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mod_leaders.h"
#include "mods/lock_failure_words.h"
#include "mods/read_failure_words.h"
#include "random/seeded_random.h"
#ifndef _WIN32
#include "machine_faults.h"
#endif

namespace {

namespace fs = std::filesystem;
using Kind = modids::RangePlacement::Kind;

struct RecordingReporter final : leadercore::RunReporter {
    void waitingFor(const fs::path& folder) override { waited.push_back(folder); }
    void stillWaiting() override { ++pauses; }
    void folderBusy(const std::string& folder) override { busy.push_back(folder); }
    void lockFailed(const modids::LockFailure& failure) override {
        failures.push_back(modids::englishLockFailure(failure));
    }
    void readFailed(const modids::ReadFailure& failure) override {
        failures.push_back(modids::englishReadFailure(failure));
    }
    void placed(const modids::RangePlacement& placement, std::int64_t, std::int64_t) override {
        placements.push_back(placement.kind);
    }
    leadercore::FileFailure definedMeanwhile(const modids::IdPlace& used) override {
        return {leadercore::FileFailureKind::RefusedBeforeReplace,
                "meanwhile " + modids::describePlace(used)};
    }
    leadercore::FileFailure rereadFailed(const modids::ReadFailure& failure) override {
        return {leadercore::FileFailureKind::RefusedBeforeReplace,
                "reread " + modids::englishReadFailure(failure)};
    }

    std::vector<fs::path> waited;
    int pauses = 0;
    std::vector<std::string> busy;
    std::vector<std::string> failures;
    std::vector<Kind> placements;
};

// A mod folder whose leaders take 590000, and what a session over it tells the program.
class RunSession : public ::testing::Test {
  protected:
    void SetUp() override { writeLeaders(mod.path(), "GER.txt", "590000 = { }\n"); }

    TempFolder mod;
    RecordingReporter reporter;
};

TEST_F(RunSession, ARangeDefinedAfterTheReadingIsNoLongerFree) {
    leadercore::RunSession run({{mod.path()}, mod.path() / "history" / "leaders" / "ENG.txt"},
                               reporter);
    ASSERT_TRUE(run.lockAndRead()) << ::testing::PrintToString(reporter.failures);
    EXPECT_FALSE(run.stillFree(590001, 2).failed());

    // A writer that takes no lock, between the reading and the replacing.
    writeLeaders(mod.path(), "SOV.txt", "590002 = { }\n");
    const leadercore::FileFailure refused = run.stillFree(590001, 2);
    EXPECT_TRUE(refused.failed());
    EXPECT_NE(refused.systemText.find("SOV.txt:1"), std::string::npos) << refused.systemText;

    // The file the run replaces does not count: its IDs are about to go.
    writeLeaders(mod.path(), "ENG.txt", "590004 = { }\n");
    EXPECT_FALSE(run.stillFree(590003, 2).failed());
}

// The re-check that cannot read the folders again refuses the replace in the program's words,
// naming the file and line that stopped it.
TEST_F(RunSession, AFolderUnreadableAtTheReCheckRefusesTheReplace) {
    leadercore::RunSession run({{mod.path()}, mod.path() / "history" / "leaders" / "ENG.txt"},
                               reporter);
    ASSERT_TRUE(run.lockAndRead()) << ::testing::PrintToString(reporter.failures);
    writeLeaders(mod.path(), "SOV.txt", "590002 = {\n");
    const leadercore::FileFailure refused = run.stillFree(590001, 2);
    EXPECT_TRUE(refused.failed());
    const std::string& said = refused.systemText;
    EXPECT_EQ(said.rfind("reread ", 0), 0u) << said;
    EXPECT_NE(said.find("SOV.txt:1: the block opened on this line is never closed"),
              std::string::npos)
        << said;
    EXPECT_TRUE(reporter.failures.empty()) << ::testing::PrintToString(reporter.failures);
}

TEST_F(RunSession, PlacesTheSpanAndChecksThePlacedIdsBeforeTheReplace) {
    leadercore::RunSession run({{mod.path()}, mod.path() / "Leaders.txt", true}, reporter);
    ASSERT_TRUE(run.lockAndRead());
    EXPECT_FALSE(run.replaceCheck()) << "nothing placed yet";
    EXPECT_EQ(run.place(590000, leadercore::RunSpan{0, 3}), 590001);
    EXPECT_EQ(reporter.placements, std::vector<Kind>{Kind::Moved});
    ASSERT_TRUE(run.replaceCheck());
    EXPECT_FALSE(run.replaceCheck()().failed());
    writeLeaders(mod.path(), "SOV.txt", "590003 = { }\n");
    // The placed IDs are 590001 to 590003: the new file's 590003 is one of them.
    const std::string said = run.replaceCheck()().systemText;
    EXPECT_EQ(said.rfind("meanwhile ", 0), 0u) << said;
    EXPECT_NE(said.find("SOV.txt:1"), std::string::npos) << said;
}

TEST_F(RunSession, WithoutFoldersNothingIsLockedReadOrChecked) {
    leadercore::RunSession run({{}, "Leaders.txt", true}, reporter);
    EXPECT_TRUE(run.lockAndRead());
    EXPECT_EQ(run.place(590000, leadercore::RunSpan{0, 3}), 590000);
    EXPECT_FALSE(run.replaceCheck());
    EXPECT_TRUE(reporter.placements.empty());
}

TEST_F(RunSession, GivesUpOnAFolderAnotherRunKeepsPastThePatience) {
    modids::FolderLocks other;
    modids::LockFailure error;
    ASSERT_EQ(other.lock(
                  {mod.path() / "history" / "leaders"}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Locked);

    leadercore::RunSession run({{mod.path()}, mod.path() / "Leaders.txt"}, reporter,
                               {std::chrono::milliseconds(300), std::chrono::milliseconds(50), {}});
    EXPECT_FALSE(run.lockAndRead());
    ASSERT_EQ(reporter.waited.size(), 1u);
    EXPECT_TRUE(fs::equivalent(reporter.waited[0], mod.path() / "history" / "leaders"));
    EXPECT_GE(reporter.pauses, 2);
    ASSERT_EQ(reporter.busy.size(), 1u);
    EXPECT_NE(reporter.busy[0].find("leaders"), std::string::npos) << reporter.busy[0];
}

TEST_F(RunSession, AFileIntoALeadersFolderNotThereYetTakesNoLockThere) {
    const fs::path elsewhere = mod.path() / "new" / "history" / "leaders" / "ENG.txt";
    leadercore::RunSession run({{mod.path()}, elsewhere}, reporter);
    EXPECT_TRUE(run.lockAndRead()) << ::testing::PrintToString(reporter.failures);
}

TEST_F(RunSession, ARangePastTheHighestIdIsLeftUnplacedForThePlanToRefuse) {
    leadercore::RunSession run({{mod.path()}, mod.path() / "Leaders.txt", true}, reporter);
    ASSERT_TRUE(run.lockAndRead());
    EXPECT_EQ(run.place(2147483646, leadercore::RunSpan{0, 3}), 2147483646);
    EXPECT_TRUE(reporter.placements.empty()) << "no range is said to be free";
    EXPECT_FALSE(run.replaceCheck());
}

#ifndef _WIN32
TEST_F(RunSession, AGameOnAReadOnlyDiskDoesNotStopARunThatWritesElsewhere) {
    TempFolder game;
    writeLeaders(mod.path(), "GER.txt", "600000 = { }\n");
    machine_faults::TinyDisk disk(game.path(), 256);
    if (!disk.mounted()) GTEST_SKIP() << "needs root, to mount a small disk";
    writeLeaders(game.path(), "GER.txt", "590000 = { }\n");
    ASSERT_TRUE(disk.makeReadOnly());

    const fs::path written = mod.path() / "history" / "leaders";
    leadercore::RunSession run({{game.path(), mod.path()}, written / "ENG.txt"}, reporter);
    ASSERT_TRUE(run.lockAndRead()) << ::testing::PrintToString(reporter.failures);
    EXPECT_EQ(run.filesRead(), 2);
    // The folder written is still locked against every other run.
    modids::FolderLocks other;
    modids::LockFailure error;
    EXPECT_EQ(other.lock(
                  {written}, [](const fs::path&) {},
                  {std::chrono::milliseconds(100), std::chrono::milliseconds(20), {}}, error),
              modids::LockResult::Busy);
}
#endif

}  // namespace

namespace {

struct ProgressUnseen final : leadercore::LeadersRunProgress {
    void typeStarted(const leadercore::TypeRange&) override {}
    void leaderWritten(std::int32_t) override {}
    void typeFinished(const leadercore::TypeRange&) override {}
};

// A program's steps whose leaders are their IDs, one to a line; they keep what the session
// asked of them, and what they do while the session plans them.
struct LineSteps final : leadercore::RunSteps {
    LineSteps(fs::path into, std::optional<leadercore::RunSpan> asked)
        : file(std::move(into)), span(asked) {}

    std::optional<leadercore::RunSpan> askedSpan() override { return span; }
    std::optional<leadercore::PlannedLeaders> plan(std::int32_t firstId) override {
        plannedFrom.push_back(firstId);
        if (whilePlanning) whilePlanning();
        if (refusePlan) return std::nullopt;
        ranges =
            leadercore::consecutiveTypeRanges(firstId, span ? std::int32_t(span->count) : 0, 0, 0);
        return leadercore::PlannedLeaders{file, ranges, appendIds, &progress};
    }

    static std::int64_t appendIds(const leadercore::LeaderSlot& first, std::int64_t count,
                                  leadercore::RandomSource&, leadercore::EntryBytes& out,
                                  char32_t*) {
        for (std::int64_t i = 0; i < count; ++i) {
            const std::string line = std::to_string(first.id + i) + "\r\n";
            char* room = out.room(line.size());
            out.wroteTo(std::copy(line.begin(), line.end(), room));
        }
        return count;
    }

    fs::path file;
    std::optional<leadercore::RunSpan> span;
    bool refusePlan = false;
    std::function<void()> whilePlanning;
    std::vector<std::int32_t> plannedFrom;
    std::array<leadercore::TypeRange, 3> ranges{};
    ProgressUnseen progress;
};

const modids::LockPatience kShortPatience{
    std::chrono::milliseconds(300), std::chrono::milliseconds(50), {}};

struct WholeRun : ::testing::Test {
    WholeRun() {
        writeLeaders(mod.path(), "GER.txt", "590000 = { }\n");
        writeBytes(leaders(), "previous");
    }
    fs::path leaders() const { return work.path() / "Leaders.txt"; }
    leadercore::ModScope scope(bool nextFree) const { return {{mod.path()}, leaders(), nextFree}; }
    std::optional<leadercore::LeadersWriteOutcome> run(leadercore::RunSession& session,
                                                       LineSteps& steps) {
        return session.run(590000, steps, random);
    }

    TempFolder mod;
    TempFolder work;
    RecordingReporter reporter;
    leadercore::SeededRandom seeded{1};
    leadercore::RandomSource random{seeded, [] {}};
};

// Placed at the next free ID, planned and written while the session holds the folders: no
// other run can take them between the reading and the replace.
TEST_F(WholeRun, PlansAndWritesFromThePlacedIdWhileHoldingTheFolders) {
    LineSteps steps(leaders(), leadercore::RunSpan{0, 2});
    steps.whilePlanning = [&] {
        modids::FolderLocks other;
        modids::LockFailure error;
        EXPECT_EQ(other.lock(
                      {mod.path() / "history" / "leaders"}, [](const fs::path&) {},
                      {std::chrono::milliseconds(0), std::chrono::milliseconds(10), {}}, error),
                  modids::LockResult::Busy);
    };
    leadercore::RunSession session(scope(true), reporter, kShortPatience);
    const auto written = run(session, steps);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->outcome, leadercore::RunOutcome::Completed) << written->failure.systemText;
    EXPECT_EQ(steps.plannedFrom, std::vector<std::int32_t>{590001});
    EXPECT_EQ(reporter.placements, std::vector<Kind>{Kind::Moved});
    EXPECT_EQ(readBytes(leaders()), "590001\r\n590002\r\n");
}

// A writer that takes no lock defines one of the placed IDs before the replace.
TEST_F(WholeRun, KeepsThePreviousFileWhenAPlacedIdIsDefinedMeanwhile) {
    LineSteps steps(leaders(), leadercore::RunSpan{0, 2});
    steps.whilePlanning = [&] { writeLeaders(mod.path(), "SOV.txt", "590002 = { }\n"); };
    leadercore::RunSession session(scope(true), reporter, kShortPatience);
    const auto written = run(session, steps);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->outcome, leadercore::RunOutcome::WriteFailed);
    EXPECT_EQ(written->failure.systemText.rfind("meanwhile ", 0), 0u)
        << written->failure.systemText;
    EXPECT_EQ(readBytes(leaders()), "previous");
}

// Refused by the placing (the asked range is taken) or by the program's plan: nothing is
// written, and a refused placing plans nothing.
TEST_F(WholeRun, ARunTheSessionOrThePlanRefusesWritesNothing) {
    struct Case {
        const char* name;
        bool refusePlan;
        std::vector<std::int32_t> plannedFrom;
    };
    const Case cases[] = {
        {"the range is taken", false, {}},
        {"the plan refuses", true, {590001}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineSteps steps(leaders(), leadercore::RunSpan{0, 2});
        steps.refusePlan = c.refusePlan;
        leadercore::RunSession session(scope(c.refusePlan), reporter, kShortPatience);
        EXPECT_FALSE(run(session, steps));
        EXPECT_EQ(steps.plannedFrom, c.plannedFrom);
        EXPECT_EQ(readBytes(leaders()), "previous");
    }
}

// Counts the plan refuses need no folder: a folder another run holds is not waited for.
TEST_F(WholeRun, CountsThePlanRefusesReadNoFolder) {
    modids::FolderLocks other;
    modids::LockFailure error;
    ASSERT_EQ(other.lock(
                  {mod.path() / "history" / "leaders"}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Locked);
    LineSteps steps(leaders(), std::nullopt);
    steps.refusePlan = true;
    leadercore::RunSession session(scope(true), reporter, kShortPatience);
    EXPECT_FALSE(run(session, steps));
    EXPECT_TRUE(reporter.waited.empty());
    EXPECT_TRUE(reporter.placements.empty());
    EXPECT_EQ(steps.plannedFrom, std::vector<std::int32_t>{590000});
}

// A program that read the folders before its run (leadergen, for its check) runs on the
// same locks instead of waiting for itself.
TEST_F(WholeRun, FoldersReadBeforeTheRunAreNotLockedAgain) {
    LineSteps steps(leaders(), leadercore::RunSpan{0, 1});
    leadercore::RunSession session(scope(true), reporter, kShortPatience);
    ASSERT_TRUE(session.lockAndRead());
    const auto written = run(session, steps);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->outcome, leadercore::RunOutcome::Completed) << written->failure.systemText;
    EXPECT_TRUE(reporter.waited.empty());
    EXPECT_EQ(readBytes(leaders()), "590001\r\n");
}

}  // namespace
