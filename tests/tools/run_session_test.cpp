// The run session over real folders: the re-check just before the replace, where the range
// goes, and a run that gives up on a folder another holder keeps locked.
#include "run_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "mod_leaders.h"

namespace {

namespace fs = std::filesystem;
using Kind = modids::RangePlacement::Kind;

struct RecordingReporter final : leadercore::RunReporter {
    void waitingFor(const fs::path& folder) override { waited.push_back(folder); }
    void stillWaiting() override { ++pauses; }
    void folderBusy(const std::string& folder) override { busy.push_back(folder); }
    void lockFailed(const std::string& reason) override { failures.push_back(reason); }
    void readFailed(const std::string& reason) override { failures.push_back(reason); }
    void placed(const modids::RangePlacement& placement, std::int64_t, std::int64_t) override {
        placements.push_back(placement.kind);
    }
    leadercore::FileFailure definedMeanwhile(const modids::IdPlace& used) override {
        return {leadercore::FileFailureKind::Other, "meanwhile " + modids::describePlace(used)};
    }

    std::vector<fs::path> waited;
    int pauses = 0;
    std::vector<std::string> busy;
    std::vector<std::string> failures;
    std::vector<Kind> placements;
};

TEST(RunSession, ARangeDefinedAfterTheReadingIsNoLongerFree) {
    TempFolder mod;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n");
    RecordingReporter reporter;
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

TEST(RunSession, PlacesTheSpanAndChecksThePlacedIdsBeforeTheReplace) {
    TempFolder mod;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n");
    RecordingReporter reporter;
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

TEST(RunSession, WithoutFoldersNothingIsLockedReadOrChecked) {
    RecordingReporter reporter;
    leadercore::RunSession run({{}, "Leaders.txt", true}, reporter);
    EXPECT_TRUE(run.lockAndRead());
    EXPECT_EQ(run.place(590000, leadercore::RunSpan{0, 3}), 590000);
    EXPECT_FALSE(run.replaceCheck());
    EXPECT_TRUE(reporter.placements.empty());
}

TEST(RunSession, GivesUpOnAFolderAnotherRunKeepsPastThePatience) {
    TempFolder mod;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n");
    modids::FolderLocks other;
    std::string error;
    ASSERT_EQ(other.lock(
                  {mod.path() / "history" / "leaders"}, [](const fs::path&) {}, {}, error),
              modids::LockResult::Locked);

    RecordingReporter reporter;
    leadercore::RunSession run({{mod.path()}, mod.path() / "Leaders.txt"}, reporter,
                               {std::chrono::milliseconds(300), std::chrono::milliseconds(50), {}});
    EXPECT_FALSE(run.lockAndRead());
    ASSERT_EQ(reporter.waited.size(), 1u);
    EXPECT_TRUE(fs::equivalent(reporter.waited[0], mod.path() / "history" / "leaders"));
    EXPECT_GE(reporter.pauses, 2);
    ASSERT_EQ(reporter.busy.size(), 1u);
    EXPECT_NE(reporter.busy[0].find("leaders"), std::string::npos) << reporter.busy[0];
}

}  // namespace
