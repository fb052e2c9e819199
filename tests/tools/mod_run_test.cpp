#include "mod_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "mod_leaders.h"

namespace {

TEST(ModRun, ARangeDefinedAfterTheReadingIsNoLongerFree) {
    TempFolder mod;
    writeLeaders(mod.path(), "GER.txt", "590000 = { }\n");
    leadergen::ModRun run({mod.path()}, mod.path() / "history" / "leaders" / "ENG.txt");
    std::ostringstream err;
    ASSERT_TRUE(run.lockAndRead(err)) << err.str();
    EXPECT_FALSE(run.stillFree(590001, 2).failed());

    // A writer that takes no lock, between the reading and the replacing.
    writeLeaders(mod.path(), "SOV.txt", "590002 = { }\n");
    const leadercore::FileFailure refused = run.stillFree(590001, 2);
    EXPECT_TRUE(refused.failed());
    EXPECT_NE(refused.systemText.find("590002"), std::string::npos) << refused.systemText;
    EXPECT_NE(refused.systemText.find("SOV.txt:1"), std::string::npos) << refused.systemText;

    // The file the run replaces does not count: its IDs are about to go.
    writeLeaders(mod.path(), "ENG.txt", "590004 = { }\n");
    EXPECT_FALSE(run.stillFree(590003, 2).failed());
}

}  // namespace
