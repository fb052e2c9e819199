#include "mods/mod_folders.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "mod_leaders.h"
#include "mods/folder_locks.h"
#include "mods/lock_failure_words.h"
#include "mods/read_failure_words.h"
#include "platform/long_path.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;
using modids::IdPlace;
using modids::readModIds;

// Turns places into text of the form "id file:line", so that one comparison covers all three and a
// failure prints readably.
std::vector<std::string> described(const std::vector<IdPlace>& places) {
    std::vector<std::string> texts;
    for (const IdPlace& place : places)
        texts.push_back(std::to_string(place.id) + " " + modids::describePlace(place));
    return texts;
}

// A path as the reader shows it: with the platform's own separators.
std::string utf8(const fs::path& path) {
    const std::u8string text = fs::path(path).make_preferred().u8string();
    return {text.begin(), text.end()};
}

// "FILE:LINE: reason" of a file in `folder`, `place` written with slashes.
std::string placeIn(const fs::path& folder, const std::string& place) {
    const std::size_t line = place.find(':');
    return utf8(folder / fs::path(place.substr(0, line))) + place.substr(line);
}

// What leadergen says of the reading's failure; empty when every file was read.
std::string errorOf(const modids::ModIds& read) {
    return read.failure ? modids::englishReadFailure(*read.failure) : std::string();
}

const fs::path kMod = MOD_FIXTURE;

TEST(ModFolders, ReadsEveryLeaderFileOfTheFixture) {
    const modids::ModIds read = readModIds({kMod}, {});
    ASSERT_EQ(errorOf(read), "");
    EXPECT_EQ(read.filesRead, 2);  // notes.md is no leader file
    const std::string eng = utf8(kMod / "history/leaders/ENG.txt");
    const std::string ger = utf8(kMod / "history/leaders/GER.txt");
    // Commented out (590003) and nested (590004) keys are not IDs.
    EXPECT_EQ(described(read.places),
              (std::vector<std::string>{"590005 " + eng + ":2", "590006 " + eng + ":16",
                                        "590001 " + eng + ":30", "590020 " + eng + ":44",
                                        "590000 " + ger + ":2", "590001 " + ger + ":16",
                                        "590002 " + ger + ":31"}));
}

TEST(ModFolders, TheFileBeingReplacedDoesNotCount) {
    const modids::ModIds read = readModIds({kMod}, kMod / "history" / "leaders" / "GER.txt");
    ASSERT_EQ(errorOf(read), "");
    EXPECT_EQ(read.filesRead, 1);
    EXPECT_EQ(read.places.size(), 4u);
}

struct FolderCase {
    const char* name;
    std::function<void(const fs::path&)> arrange;  // inside the folder read
    int places;
    const char* error;  // "" or what the error names after the folder
};

void PrintTo(const FolderCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadModIds : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ReadModIds, ReadsOrNamesTheFileThatStoppedIt) {
    const FolderCase& c = GetParam();
    TempFolder folder;
    c.arrange(folder.path());
    const modids::ModIds read = readModIds({folder.path()}, {});
    EXPECT_EQ(static_cast<int>(read.places.size()), c.places);
    if (std::string(c.error).empty()) {
        EXPECT_EQ(errorOf(read), "");
    } else {
        // An error in a file names it below the folder; one of the folder, the folder.
        const std::string error(c.error);
        const std::string expected = error.front() == '/' ? placeIn(folder.path(), error.substr(1))
                                                          : utf8(folder.path()) + error;
        EXPECT_EQ(errorOf(read).rfind(expected, 0), 0u) << errorOf(read);
    }
}

std::vector<FolderCase> folderCases() {
    std::vector<FolderCase> cases{
        {"NoLeadersFolderYet", [](const fs::path&) {}, 0, ""},
        {"EmptyLeadersFolder",
         [](const fs::path& f) { fs::create_directories(f / "history/leaders"); }, 0, ""},
        {"UpperCaseExtension", [](const fs::path& f) { writeLeaders(f, "SOV.TXT", "1 = { }\n"); },
         1, ""},
        {"FolderNamedLikeAFileIsSkipped",
         [](const fs::path& f) {
             fs::create_directories(f / "history/leaders/old.txt");
             writeLeaders(f, "ITA.txt", "1 = { }\n2 = { }\n");
         },
         2, ""},
        {"UnparsableFileNamedWithItsLine",
         [](const fs::path& f) {
             writeLeaders(f, "A.txt", "1 = { }\n");
             // The first entry of B.txt is sound, yet only the one of A.txt is expected: a file
             // that fails to parse adds none of its IDs. The line named is 2, where the open block
             // starts.
             writeLeaders(f, "B.txt", "2 = { }\n3 = {\n");
         },
         1, "/history/leaders/B.txt:2: "},
        {"FoldersSpeltInAnyCase",
         [](const fs::path& f) {
             fs::create_directories(f / "HISTORY/Leaders");
             writeBytes(f / "HISTORY/Leaders/GER.Txt", "1 = { }\n");
         },
         1, ""},
        // A disk that tells case apart may hold both: the game may read either.
        {"EverySpellingCounts",
         [](const fs::path& f) {
             // Where the disk ignores case both spellings are one folder holding both files, so
             // the count is 2 there as well.
             writeLeaders(f, "GER.txt", "1 = { }\n");
             fs::create_directories(f / "History/leaders");
             writeBytes(f / "History/leaders/ENG.txt", "2 = { }\n");
         },
         2, ""},
        {"MissingFolder", [](const fs::path& f) { fs::remove(f); }, 0, ": no such folder"},
    };
#ifdef __linux__
    // Reading this file fails with EIO at once: a read error caused, not pretended.
    cases.push_back({"ReadErrorNamesTheFile",
                     [](const fs::path& f) {
                         fs::create_directories(f / "history/leaders");
                         fs::create_symlink("/proc/self/mem", f / "history/leaders/GER.txt");
                     },
                     0, "/history/leaders/GER.txt: "});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Folders, ReadModIds, ::testing::ValuesIn(folderCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ModFolders, ReadsFolderAfterFolderAndStopsAtTheFirstError) {
    TempFolder game, mod;
    writeLeaders(game.path(), "GER.txt", "1 = { }\n");
    writeLeaders(mod.path(), "GER.txt", "1 = { }\n}\n");
    const modids::ModIds read = readModIds({game.path(), mod.path()}, {});
    EXPECT_EQ(read.places.size(), 1u);
    EXPECT_EQ(errorOf(read),
              placeIn(mod.path(), "history/leaders/GER.txt:2: a closing brace with no block open"));
}

// Windows opens a path past MAX_PATH (260) only in its long form; the mod's folders are
// walked, read and locked at any depth, as on Linux.
TEST(ModFolders, AModDeeperThanTheOldPathLimitIsReadAndLocked) {
    constexpr std::size_t kDeeperThanTheLimit = 320;
    TempFolder root;
    fs::path mod = root.path();
    while (mod.native().size() < kDeeperThanTheLimit) mod /= std::string(40, 'd');
    const fs::path leaders = mod / "history" / "leaders";
    using leadercore::platform::longPathForm;
    fs::create_directories(longPathForm(leaders));
    writeBytes(longPathForm(leaders / "GER.txt"), "590000 = { }\n590001 = { }\n");

    const modids::ModIds read = readModIds({mod}, {});
    EXPECT_EQ(errorOf(read), "");
    EXPECT_EQ(read.filesRead, 1);
    EXPECT_EQ(read.places.size(), 2u);
    {
        modids::FolderLocks locks;
        modids::LockFailure error;
        EXPECT_EQ(locks.lock(
                      {{leaders, true}}, [](const fs::path&) {}, {}, error),
                  modids::LockResult::Locked)
            << modids::englishLockFailure(error);
    }
    std::error_code ignored;
    fs::remove_all(longPathForm(root.path() / std::string(40, 'd')), ignored);
}

}  // namespace
