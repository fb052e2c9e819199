/*
 * Checks that programFolder names the running test program's own folder, ends it in a backslash,
 * and gives the same answer from small starting buffers.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/program_folder.h"

using marvex::platform::programFolder;

TEST(ProgramFolder, IsTheFolderOfThisProgramWithItsBackslash) {
    const std::u16string folder = programFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), u'\\');
    EXPECT_EQ(folder.find(u"" TEST_PROGRAM_NAME), std::u16string::npos);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder + u"" TEST_PROGRAM_NAME)));
}

TEST(ProgramFolder, ATooSmallFirstBufferGrowsInsteadOfCuttingThePath) {
    // The default call is the yardstick, and the capacity is printed when one differs.
    for (std::size_t capacity : {1u, 4u, 16u})
        EXPECT_EQ(programFolder(capacity), programFolder()) << capacity;
}
