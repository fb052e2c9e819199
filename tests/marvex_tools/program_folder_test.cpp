#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "files/path_text.h"
#include "platform/program_folder.h"
#include "temp_folder.h"

namespace {

TEST(ProgramFolder, IsTheFolderOfTheRunningTestEndingInASeparator) {
    const std::u16string folder = marvex::platform::programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), std::filesystem::path::preferred_separator);
    const std::filesystem::path self = leadercore::pathFromText(folder) / "marvex_tools_tests";
    EXPECT_TRUE(std::filesystem::is_regular_file(self));
}

#ifdef __linux__
// Marvex reads its folder at start: a folder whose name is no UTF-8 must neither stop it
// nor lose its bytes. The test program, copied there, runs the case above from it.
TEST(ProgramFolder, IsKeptWholeForAFolderNamedWithNoUtf8) {
    const TempFolder temp;
    const std::filesystem::path folder = temp.path() / "bin\xFF";
    std::filesystem::create_directory(folder);
    const std::filesystem::path copy = folder / "marvex_tools_tests";
    std::filesystem::copy_file("/proc/self/exe", copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const std::string command =
        "'" + copy.string() +
        "' --gtest_filter=ProgramFolder.IsTheFolderOfTheRunningTestEndingInASeparator"
        " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
}
#endif

}  // namespace
