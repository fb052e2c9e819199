// A seeded run of the compact generator gives the same bytes on every run and from one
// version to the next, unless what a seed draws or the file's form changes on purpose.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

#include "catalog/catalogs.h"
#include "compact_generation.h"
#include "generation_test_support.h"
#include "random/seeded_random.h"

namespace kolbrin {
namespace {

// FNV-1a, 64 bits: enough to tell two files apart.
std::string digest(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, hash);
    return text;
}

TEST(CompactSeededRun, GivesTheSameBytesEveryTime) {
    for (int round = 0; round < 2; ++round) {
        TempFolder folder;
        CompactSettings settings;
        settings.countryTag = u"GER";
        settings.nameStyle = 3;  // French: accented letters as single bytes
        settings.skillLevel = 6;
        settings.landCount = 300;
        settings.airCount = 100;
        settings.seaCount = 50;
        testing::RecordingDialog dialog;
        leadercore::SeededRandom random(42);
        CompactGeneration run(settings, {dialog, dialog, dialog}, catalog::compactCatalog(), random,
                              folder.path() / "Leaders.txt");
        ASSERT_EQ(run.Generate(), RunOutcome::Completed);
        const std::string bytes = readBytes(folder.path() / "Leaders.txt");
        EXPECT_EQ(bytes.size(), 93914u) << round;
        EXPECT_EQ(digest(bytes), "2a54963e74cf5c92") << round;
    }
}

}  // namespace
}  // namespace kolbrin
