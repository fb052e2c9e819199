// leadergen --plan against a replace that fails once others took place: every previous file
// is put back as it was (the same file, not a copy), a target that had none is removed again,
// and no kept or temporary file is left. POSIX only: the fault is another user's file in a
// sticky folder, which an unprivileged run may not replace though it may write it.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "leadergen_runner.h"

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

std::set<std::string> entriesOf(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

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
    EXPECT_EQ(entriesOf(folder.path()), (std::set<std::string>{"GER.txt", "TEX.txt", "plan.toml"}));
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
    EXPECT_EQ(entriesOf(folder.path()),
              (std::set<std::string>{"AUS.txt", "GER.txt", "TEX.txt", "plan.toml"}));
}

}  // namespace
