// CheckInput: the ID order, the empty tag, and the tag check against the compact catalog's
// list (header "TAG" included), each with its exact warning text.
#include <gtest/gtest.h>

#include <ostream>

#include "catalogs.h"
#include "compact_generation.h"
#include "generation_test_support.h"

namespace kolbrin {
namespace {

using testing::RecordingDialog;
using testing::utf8;

// One RecordingDialog plays all three roles the generation needs: value exchange, warning prompter
// and progress view. The generation works on this same settings object, so a test may change it
// after construction and read lastId back from it. The random service is strict and gets no
// values, as a check must not draw any.
class CheckInputTest : public ::testing::Test {
  protected:
    CompactSettings settings;
    RecordingDialog dialog;
    ScriptedRandom random{ScriptedRandom::Mode::Strict};
    CompactGeneration generation{
        settings, {dialog, dialog, dialog}, catalog::compactCatalog(), random, "Leaders.txt"};
};

// XYZ is not in the catalog's list, yet it passes because requireKnownTag keeps its default.
// CheckInput returns true for refusal, so false here means the input was accepted.
TEST_F(CheckInputTest, ReadsTheControlsFirstAndPassesAnyTagWithoutTheTagCheck) {
    settings.countryTag = u"XYZ";
    EXPECT_FALSE(generation.CheckInput());
    EXPECT_EQ(dialog.reads, 1);
    EXPECT_TRUE(dialog.warnings.empty());
    EXPECT_EQ(random.taken(), 0u);
}

// The run starts at 590000 and 3 + 4 + 5 = 12 leaders follow, so the last ID in use is 590011 and
// lastId is 590012.
TEST_F(CheckInputTest, LastIdIsOnePastTheRun) {
    settings.countryTag = u"GER";
    settings.landCount = 3;
    settings.airCount = 4;
    settings.seaCount = 5;
    EXPECT_FALSE(generation.CheckInput());
    EXPECT_EQ(settings.lastId, 590012);
}

// The counts are summed before the comparison: 590000 - 2 + 1 = 589999, which lies below the
// start.
TEST_F(CheckInputTest, NegativeCountsPuttingTheStartAboveTheEndAreRefused) {
    settings.countryTag = u"GER";
    settings.landCount = -2;
    settings.airCount = 1;
    EXPECT_TRUE(generation.CheckInput());
    EXPECT_EQ(settings.lastId, 589999);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(dialog.warnings[0], u"起始ID大于终止ID！");
    EXPECT_EQ(utf8(dialog.warnings[0]), "起始ID大于终止ID！");
}

// 590000 + 2147483647 = 2148073647 does not fit a signed 32-bit number and wraps to -2146893649,
// so the ordinary order check catches it.
TEST_F(CheckInputTest, CountsThatWrapThe32BitIdsAreRefusedAsTheProgramAlwaysDid) {
    settings.countryTag = u"GER";
    settings.landCount = 2147483647;  // out of range, but kept after its warning
    EXPECT_TRUE(generation.CheckInput());
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(dialog.warnings[0], u"起始ID大于终止ID！");
}

// The counts are still zero, so start and end are equal; that passes the ID check, and only the
// empty tag is refused.
TEST_F(CheckInputTest, EmptyTagIsRefused) {
    EXPECT_TRUE(generation.CheckInput());
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(utf8(dialog.warnings[0]), "国家代码不能为空！");
}

// The tag is empty too, but the single warning shows that the check stops at its first failure.
TEST_F(CheckInputTest, IdOrderIsCheckedBeforeTheTag) {
    settings.seaCount = -1;
    EXPECT_TRUE(generation.CheckInput());
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(dialog.warnings[0], u"起始ID大于终止ID！");
}

struct TagCase {
    std::u16string_view tag;
    bool refused;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// TagCase.
void PrintTo(const TagCase& c, std::ostream* os) {
    *os << '"' << utf8(c.tag) << (c.refused ? "\" refused" : "\" passes");
}

class KnownTagTest : public CheckInputTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(KnownTagTest, ComparesWithTheCatalogTagsIgnoringCase) {
    settings.requireKnownTag = 1;
    settings.countryTag = GetParam().tag;
    // The refused flag can be compared directly, since CheckInput returns true when it refuses.
    EXPECT_EQ(generation.CheckInput(), GetParam().refused) << utf8(GetParam().tag);
    if (GetParam().refused) {
        ASSERT_EQ(dialog.warnings.size(), 1u);
        EXPECT_EQ(utf8(dialog.warnings[0]), "国家代码不存在！");
    } else {
        EXPECT_TRUE(dialog.warnings.empty());
    }
}

// "US" and "USAA" show that the whole tag must match: neither a shorter nor a longer form of a
// listed tag is enough.
INSTANTIATE_TEST_SUITE_P(Tags, KnownTagTest,
                         ::testing::Values(TagCase{u"ger", false}, TagCase{u"GER", false},
                                           TagCase{u"TAG", false},  // the list's header
                                           TagCase{u"tag", false}, TagCase{u"REB", false},
                                           TagCase{u"VEN", false},  // the last tag
                                           TagCase{u"XYZ", true},
                                           // The check sees the tag as typed, before trimming.
                                           TagCase{u" usa!", true}, TagCase{u"US", true},
                                           TagCase{u"USAA", true}));

}  // namespace
}  // namespace kolbrin
