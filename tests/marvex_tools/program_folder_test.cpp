#include <gtest/gtest.h>

#include <filesystem>

#include "platform/program_folder.h"

namespace {

TEST(ProgramFolder, IsTheFolderOfTheRunningTestEndingInASeparator) {
    const std::u16string folder = marvex::platform::programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), std::filesystem::path::preferred_separator);
    const std::filesystem::path self = std::filesystem::path(folder) / "marvex_tools_tests";
    EXPECT_TRUE(std::filesystem::is_regular_file(self));
}

}  // namespace
