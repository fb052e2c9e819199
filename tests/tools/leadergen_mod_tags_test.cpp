// Tags a listed mod defines in common/countries.txt are leadergen's known tags; a tag
// nobody knows is refused naming the nearest known ones.
#include <gtest/gtest.h>

#include <string>

#include "leadergen_runner.h"

namespace {

// The mod lies inside the run's own folder but reaches leadergen only through --mod, so a test can
// leave it out while its files are still on disk.
class LeadergenModTags : public ::testing::Test {
  protected:
    LeadergenModTags() {
        std::filesystem::create_directories(mod() / "common");
        writeBytes(mod() / "common" / "countries.txt", "QQX = \"countries/Queequeg.txt\"\n");
    }
    std::filesystem::path mod() const { return folder.path() / "mod"; }
    // Every run is for one land leader, and its working folder is `folder`, which is why the tests
    // look for Leaders.txt there and not in the mod.
    LeadergenResult run(const std::string& args) {
        return runLeadergen(folder.path(), args + " --land 1");
    }

    TempFolder folder;
};

TEST_F(LeadergenModTags, AModsTagNeedsNoCustomCountry) {
    // The tag is given in lower case, yet the output must spell it QQX, as countries.txt does.
    const LeadergenResult r = run("--mod " + quotedArgument(mod()) + " --country qqx");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(readBytes(folder.path() / "Leaders.txt").find("country = QQX\r\n"),
              std::string::npos);
}

struct UnknownTag {
    const char* name;
    bool withMod;
    const char* tag;
    const char* closest;  // one of the tags named
};

void PrintTo(const UnknownTag& c, std::ostream* os) {
    *os << c.name;
}

class LeadergenUnknownTag : public LeadergenModTags,
                            public ::testing::WithParamInterface<UnknownTag> {};

TEST_P(LeadergenUnknownTag, IsRefusedNamingTheClosestKnownTags) {
    const UnknownTag& c = GetParam();
    const LeadergenResult r =
        run((c.withMod ? "--mod " + quotedArgument(mod()) : std::string()) + " --country " + c.tag);
    EXPECT_EQ(r.exitCode, 2);
    const std::size_t closest = r.err.find("closest: ");
    ASSERT_NE(closest, std::string::npos) << r.err;
    // The search starts at "closest: ", so a tag echoed earlier in the message, such as the
    // refused one, cannot satisfy it.
    EXPECT_NE(r.err.find(c.closest, closest), std::string::npos) << r.err;
    // Exit code 2 alone would not show that the refusal came before anything was written.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Leaders.txt"));
}

INSTANTIATE_TEST_SUITE_P(Tags, LeadergenUnknownTag,
                         ::testing::Values(UnknownTag{"ModsTagWithoutTheMod", false, "QQX", ""},
                                           UnknownTag{"NearTheGamesTag", false, "GEX", "GER"},
                                           UnknownTag{"NearTheModsTag", true, "QQY", "QQX"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
