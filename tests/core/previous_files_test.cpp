// The previous files of targets replaced together: once every replace was tried, they all
// stay replaced and nothing of the previous files is left, or, when one replace did not take
// place, every target is as it was before (a target that had no file has none again).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "files/atomic_file.h"
#include "files/previous_files.h"
#include "temp_folder.h"

namespace leadercore {
namespace {

namespace fs = std::filesystem;

class PreviousFilesTest : public ::testing::Test {
  protected:
    // Writes `bytes` to `name` as a plan's writer does, keeping the previous file first.
    bool replace(const char* name, const std::string& bytes) {
        AtomicFileWriter file(folder.path() / name);
        if (!file.open() || !file.write(bytes)) return false;
        if (!file.commit([&] { return previous.keep(folder.path() / name); })) return false;
        replaced.insert(folder.path() / name);
        return true;
    }
    std::vector<PreviousFiles::NotPutBack> settle(bool everyReplaceDone) {
        return previous.settle(everyReplaceDone, [this](const fs::path& target) {
            return replaced.count(target) > 0;
        });
    }

    TempFolder folder;
    PreviousFiles previous;
    std::set<fs::path> replaced;
};

TEST_F(PreviousFilesTest, AReplaceThatDidNotTakePlacePutsEveryPreviousFileBack) {
    writeBytes(folder.path() / "GER.txt", "previous GER");
    writeBytes(folder.path() / "TEX.txt", "previous TEX");
    ASSERT_TRUE(replace("GER.txt", "new GER"));
    ASSERT_TRUE(replace("AUS.txt", "new AUS"));  // had no file
    // TEX's writer kept its previous file and then failed before its replace.
    ASSERT_FALSE(previous.keep(folder.path() / "TEX.txt").failed());
    EXPECT_TRUE(settle(false).empty());
    EXPECT_EQ(readBytes(folder.path() / "GER.txt"), "previous GER");
    EXPECT_EQ(readBytes(folder.path() / "TEX.txt"), "previous TEX");
    EXPECT_EQ(entryNames(folder.path()), (std::set<std::string>{"GER.txt", "TEX.txt"}));
}

TEST_F(PreviousFilesTest, ReplacesThatAllTookPlaceLeaveNothingOfThePreviousFiles) {
    writeBytes(folder.path() / "GER.txt", "previous GER");
    ASSERT_TRUE(replace("GER.txt", "new GER"));
    ASSERT_TRUE(replace("AUS.txt", "new AUS"));
    EXPECT_TRUE(settle(true).empty());
    EXPECT_EQ(readBytes(folder.path() / "GER.txt"), "new GER");
    EXPECT_EQ(readBytes(folder.path() / "AUS.txt"), "new AUS");
    EXPECT_EQ(entryNames(folder.path()), (std::set<std::string>{"AUS.txt", "GER.txt"}));
}

// A folder in the target's place is never replaced, so nothing is kept of it.
TEST_F(PreviousFilesTest, ATargetThatIsAFolderIsRefused) {
    fs::create_directories(folder.path() / "GER.txt");
    EXPECT_TRUE(previous.keep(folder.path() / "GER.txt").failed());
    EXPECT_TRUE(settle(false).empty());
    EXPECT_EQ(entryNames(folder.path()), (std::set<std::string>{"GER.txt"}));
}

}  // namespace
}  // namespace leadercore
