// The program's own version resource: this test program carries one with the version the
// build gives it, as Marvex.exe does.
#include <gtest/gtest.h>

#include "platform/file_version.h"

namespace {

TEST(ProgramFileVersion, IsTheFixedFileVersionOfTheProgramsVersionResource) {
    const auto version = marvex::platform::programFileVersion();
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(*version, (marvex::platform::FileVersionNumbers{TEST_VERSION_NUMBERS}));
}

}  // namespace
