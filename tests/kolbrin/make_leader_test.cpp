// MakeLeader with exact random values: five values per leader in the order U1..U5, the
// pools of each style, the name forms, the skill pair and the trait pools.
#include <gtest/gtest.h>

#include <ostream>

#include "catalog/catalogs.h"
#include "compact_generation.h"
#include "generation_test_support.h"
#include "records/leader_text.h"

namespace kolbrin {
namespace {

using leadercore::LeaderRecord;
using testing::RecordingDialog;
using testing::utf8;

// Runs MakeLeader on scripted random values and compares the record with exact pool entries. make
// queues the values, starts from a fresh compactRecord and passes it to the generation, which
// reads the settings as the test has just left them. A value picks a pool index in proportion to
// its size: 0 gives the first entry, kMaxValue the last, valueFor(i, n) entry i of n. Settings
// carry over between make calls of one test, the record does not.
class MakeLeaderTest : public ::testing::Test {
  protected:
    MakeLeaderTest() { settings.countryTag = u"ger"; }

    LeaderRecord make(std::int32_t offset, std::int32_t type,
                      std::initializer_list<std::uint32_t> values) {
        for (std::uint32_t v : values) random.push(v);
        LeaderRecord record = compactRecord();
        generation.MakeLeader(record, offset, type);
        // A value left over would mean the leader drew fewer than were queued, and it would slide
        // into the first draw of the next make call.
        EXPECT_EQ(random.left(), 0u) << "a leader takes exactly five values";
        return record;
    }
    std::string trait(const LeaderRecord& r) { return utf8(r.traits.at(0)); }

    // generation is built from settings, dialog and random, so they are declared before it. It
    // sees later changes to the settings, which is what the tests rely on.
    CompactSettings settings;
    RecordingDialog dialog;
    ScriptedRandom random{ScriptedRandom::Mode::Strict};
    CompactGeneration generation{
        settings, {dialog, dialog, dialog}, catalog::compactCatalog(), random, "Leaders.txt"};
};

TEST(CompactRecord, HoldsExactlyOneTraitOldGuard) {
    LeaderRecord r = compactRecord();
    ASSERT_EQ(r.traits.size(), 1u);
    EXPECT_EQ(r.traits[0], u"old_guard");
    EXPECT_EQ(r.name, u"Leader's Name");
    EXPECT_EQ(r.picture, 60000);
    r.traits[0] = u"spotter";
    r.name = u"x";
    resetCompactRecord(r);
    ASSERT_EQ(r.traits.size(), 1u);
    EXPECT_EQ(r.traits[0], u"old_guard");
    EXPECT_EQ(r.name, u"Leader's Name");
}

TEST_F(MakeLeaderTest, AllZeroValuesGiveTheFirstOfEveryPool) {
    settings.nameStyle = 1;  // English
    settings.skillLevel = 4;
    LeaderRecord r = make(0, leadercore::kLand, {0, 0, 0, 0, 0});
    EXPECT_EQ(r.id, 590000);
    EXPECT_EQ(r.name, u"Harry Brown");
    EXPECT_EQ(r.country, u"ger");  // upper-cased only when written
    EXPECT_EQ(r.type, u"land");
    EXPECT_EQ(r.skill, 0);
    // The maximum is the level plus a draw with 10 - level steps, here 4 plus 0.
    EXPECT_EQ(r.max_skill, 4);
    EXPECT_EQ(r.loyalty, 1.0);
    EXPECT_EQ(r.picture, 590000);
    EXPECT_EQ(trait(r), "old_guard");
}

TEST_F(MakeLeaderTest, TheLargestValuesGiveTheLastOfEveryPool) {
    settings.nameStyle = 4;  // Russian
    settings.skillLevel = 3;
    settings.ftmCompatible = 0;
    LeaderRecord r =
        make(7, leadercore::kLand, {kMaxValue, kMaxValue, kMaxValue, kMaxValue, kMaxValue});
    EXPECT_EQ(r.id, 590007);
    EXPECT_EQ(r.picture, 590007);
    EXPECT_EQ(r.name, u"Yaroslav Vorobyov");
    // Skill is drawn below the level, so the largest value gives 2 at level 3. The maximum has 10
    // - 3 = 7 steps, 0 to 6, and 3 + 6 = 9.
    EXPECT_EQ(r.skill, 2);
    EXPECT_EQ(r.max_skill, 9);
    EXPECT_EQ(trait(r), "urban_assault_specialist");
}

TEST_F(MakeLeaderTest, ValuesAreTakenInTheOrderGivenNameSurnameSkillMaxSkillTrait) {
    settings.nameStyle = 2;  // German: 67 given names, 10 surnames
    settings.skillLevel = 5;
    // Each position gets a different index, so draws taken in another order would change a name, a
    // number or the trait. At level 5 the third value gives skill 3 out of 0 to 4, and the fourth
    // gives 5 + 4 = 9.
    LeaderRecord r =
        make(0, leadercore::kLand,
             {valueFor(21, 67), valueFor(0, 10), valueFor(3, 5), valueFor(4, 5), valueFor(7, 10)});
    EXPECT_EQ(r.name, u"Jürgen Müller");
    EXPECT_EQ(r.skill, 3);
    EXPECT_EQ(r.max_skill, 9);
    EXPECT_EQ(trait(r), "logistics_wizard");  // 501 + 7
}

TEST_F(MakeLeaderTest, FrenchNamesKeepTheirAccentsAndTheTrailingBlankOfRemy) {
    settings.nameStyle = 3;
    LeaderRecord r = make(0, leadercore::kAir, {valueFor(57, 72), valueFor(22, 30), 0, 0, 0});
    // The list entry itself ends in a blank and the joining blank is added as usual, so two blanks
    // stand between the parts.
    EXPECT_EQ(r.name, u"Rémy  André");
}

TEST_F(MakeLeaderTest, SwedishDrawsBothPartsFromTheSurnames) {
    settings.nameStyle = 5;
    LeaderRecord r = make(0, leadercore::kLand, {valueFor(5, 20), valueFor(15, 20), 0, 0, 0});
    EXPECT_EQ(r.name, u"Larsson J?nsson");
}

TEST_F(MakeLeaderTest, SurnameOnlyDropsTheGivenNameAndTheBlank) {
    settings.nameStyle = 1;
    settings.surnameOnly = 1;
    // The given name is still drawn, though unused, so the surname stays the second value: index
    // 24 is the last of the 25 English surnames.
    LeaderRecord r = make(0, leadercore::kLand, {0, valueFor(24, 25), 0, 0, 0});
    EXPECT_EQ(r.name, u"Alexander");
}

TEST_F(MakeLeaderTest, StyleZeroGivesOneBlankButStillTakesFiveValues) {
    LeaderRecord r = make(0, leadercore::kLand, {kMaxValue, kMaxValue, 0, 0, 0});
    // Without a pool both parts are empty and just the joining blank is left; surname only drops
    // that too. Skill and trait keep their places in the sequence because the name values are
    // still taken.
    EXPECT_EQ(r.name, u" ");
    settings.surnameOnly = 1;
    r = make(0, leadercore::kLand, {0, 0, 0, 0, 0});
    EXPECT_EQ(r.name, u"");
}

TEST_F(MakeLeaderTest, StylesOutsideTheListHaveNoPool) {
    settings.nameStyle = 6;
    EXPECT_EQ(make(0, leadercore::kLand, {0, 0, 0, 0, 0}).name, u" ");
    settings.nameStyle = -1;
    EXPECT_EQ(make(0, leadercore::kLand, {0, 0, 0, 0, 0}).name, u" ");
}

TEST_F(MakeLeaderTest, SkillBeforeNamePutsTheMaxSkillDigitsInFront) {
    settings.nameStyle = 2;
    settings.skillLevel = 7;
    settings.skillBeforeName = 1;
    LeaderRecord r = make(0, leadercore::kLand, {0, 0, 0, 0, 0});
    EXPECT_EQ(r.name, u"7Alexander Müller");
    settings.nameStyle = 0;
    settings.skillLevel = 10;
    // At level 10 there is no room above the level, so even the largest fourth value keeps 10; the
    // blank after it is the empty name of style 0.
    EXPECT_EQ(make(0, leadercore::kLand, {0, 0, 0, kMaxValue, 0}).name, u"10 ");
}

TEST_F(MakeLeaderTest, LevelTenAlwaysGivesMaxSkillTen) {
    settings.skillLevel = 10;
    for (std::uint32_t u : {0u, valueFor(5, 10), kMaxValue}) {
        // The same value feeds skill and maximum: the maximum has 10 - 10 = 0 steps and adds
        // nothing, while skill ranges from 0 to 9.
        LeaderRecord r = make(0, leadercore::kLand, {0, 0, u, u, 0});
        EXPECT_EQ(r.max_skill, 10);
        EXPECT_LT(r.skill, 10);
    }
    EXPECT_EQ(make(0, leadercore::kLand, {0, 0, kMaxValue, 0, 0}).skill, 9);
}

TEST_F(MakeLeaderTest, LevelOneAlwaysGivesSkillZero) {
    settings.skillLevel = 1;
    LeaderRecord r = make(0, leadercore::kLand, {0, 0, kMaxValue, kMaxValue, 0});
    EXPECT_EQ(r.skill, 0);
    EXPECT_EQ(r.max_skill, 9);
}

TEST_F(MakeLeaderTest, AnOutOfRangeLevelStillGivesNumbers) {
    settings.skillLevel = 11;  // kept after the range warning
    LeaderRecord r = make(0, leadercore::kLand, {0, 0, kMaxValue, kMaxValue, 0});
    // Skill is still drawn below the level, so 11 allows 0 to 10. Neither number is clamped to the
    // range.
    EXPECT_EQ(r.skill, 10);
    EXPECT_EQ(r.max_skill, 11);  // 11 + the scaled draw of -1, truncated toward zero
}

struct TraitCase {
    std::int32_t type;
    int ftm;
    int noOldGuard;
    std::uint32_t u5;
    const char* key;
};

// GoogleTest finds this overload through the namespace of TraitCase and prints a failing row in
// readable form instead of raw bytes.
void PrintTo(const TraitCase& c, std::ostream* os) {
    static constexpr const char* kTypeNames[] = {"none", "land", "air", "sea"};
    const bool known = c.type >= 0 && c.type <= leadercore::kSea;
    *os << (known ? kTypeNames[c.type] : "type?") << (c.ftm ? " ftm" : "")
        << (c.noOldGuard ? " no-old-guard" : "") << " U5=" << c.u5 << " -> " << c.key;
}

class TraitPoolTest : public MakeLeaderTest, public ::testing::WithParamInterface<TraitCase> {};

TEST_P(TraitPoolTest, DrawsFromThePoolOfTheType) {
    const TraitCase& c = GetParam();
    settings.ftmCompatible = c.ftm;
    settings.noOldGuard = c.noOldGuard;
    LeaderRecord r = make(0, c.type, {0, 0, 0, 0, c.u5});
    EXPECT_EQ(trait(r), c.key);
}

// valueFor(8, 9) and the value just below it mark the boundary between the last two of the nine
// land traits left once old_guard is dropped: index 8 is winter_specialist, index 7 panzer_leader.
// Air draws from seven entries, sea from five.
INSTANTIATE_TEST_SUITE_P(
    Pools, TraitPoolTest,
    ::testing::Values(
        // Land: the first ten with FTM, all 17 without; without old guard one entry on.
        TraitCase{leadercore::kLand, 1, 0, 0, "old_guard"},
        TraitCase{leadercore::kLand, 1, 0, kMaxValue, "winter_specialist"},
        TraitCase{leadercore::kLand, 1, 1, 0, "trickster"},
        TraitCase{leadercore::kLand, 1, 1, kMaxValue, "winter_specialist"},
        TraitCase{leadercore::kLand, 0, 0, valueFor(10, 17), "desert_fox"},
        TraitCase{leadercore::kLand, 0, 1, 0, "trickster"},
        TraitCase{leadercore::kLand, 0, 1, kMaxValue, "urban_assault_specialist"},
        TraitCase{leadercore::kLand, 1, 1, valueFor(8, 9), "winter_specialist"},
        TraitCase{leadercore::kLand, 1, 1, valueFor(8, 9) - 1, "panzer_leader"},
        // Air and sea keep old_guard whatever the two boxes say.
        TraitCase{leadercore::kAir, 1, 1, 0, "old_guard"},
        TraitCase{leadercore::kAir, 0, 1, kMaxValue, "spotter"},
        TraitCase{leadercore::kAir, 1, 1, valueFor(5, 7), "tank_buster"},
        TraitCase{leadercore::kSea, 1, 1, 0, "old_guard"},
        TraitCase{leadercore::kSea, 0, 0, valueFor(2, 5), "seawolf"},
        TraitCase{leadercore::kSea, 1, 1, kMaxValue, "spotter"}));

TEST_F(MakeLeaderTest, TypeWordsComeFromTheCatalog) {
    EXPECT_EQ(make(0, leadercore::kAir, {0, 0, 0, 0, 0}).type, u"air");
    EXPECT_EQ(make(0, leadercore::kSea, {0, 0, 0, 0, 0}).type, u"sea");
}

TEST_F(MakeLeaderTest, ATypeWithoutAWordKeepsTheDefaultsOfTypeAndTrait) {
    // Type 0 has no trait pool, so the fifth value is taken but not used: even the largest leaves
    // the old_guard set by compactRecord.
    LeaderRecord r = make(0, 0, {0, 0, 0, 0, kMaxValue});
    EXPECT_EQ(r.type, u"land");
    EXPECT_EQ(trait(r), "old_guard");
}

TEST_F(MakeLeaderTest, SamePortraitGivesEveryLeaderThePictureBase) {
    settings.samePortrait = 1;
    settings.pictureBase = 1234;
    EXPECT_EQ(make(42, leadercore::kLand, {0, 0, 0, 0, 0}).picture, 1234);
    settings.samePortrait = 0;
    // Without the shared portrait the offset is added: 1234 + 42 = 1276.
    EXPECT_EQ(make(42, leadercore::kLand, {0, 0, 0, 0, 0}).picture, 1276);
}

TEST_F(MakeLeaderTest, AFailedValueIsReportedAndCountsAsZero) {
    settings.nameStyle = 1;
    settings.skillLevel = 6;
    settings.outputText = u"before";
    // make cannot queue failures, so this test fills the script itself. The one good value must
    // still reach the surname: a failed draw uses up its place and is not retried.
    random.pushFailure();
    random.push(kMaxValue);
    random.pushFailure();
    random.pushFailure();
    random.pushFailure();
    LeaderRecord r = compactRecord();
    generation.MakeLeader(r, 0, leadercore::kSea);
    EXPECT_EQ(r.name, u"Harry Alexander");
    EXPECT_EQ(r.skill, 0);
    EXPECT_EQ(r.max_skill, 6);
    EXPECT_EQ(trait(r), "old_guard");
    ASSERT_EQ(dialog.warnings.size(), 4u);
    for (const std::u16string& w : dialog.warnings) EXPECT_EQ(utf8(w), "随机数生成出错!\n");
    EXPECT_EQ(settings.outputText, u"before");  // the pane is not changed
    EXPECT_EQ(dialog.writes, 0);
}

TEST_F(MakeLeaderTest, TheEntryHoldsExactlyOneTraitLine) {
    settings.nameStyle = 2;
    settings.skillLevel = 5;
    LeaderRecord r = make(3, leadercore::kLand, {0, 0, 0, 0, 0});
    // The whole text is compared because line ends, tabs and the blank before the date are part of
    // the format. The record's lower-case tag is upper-cased here.
    EXPECT_EQ(utf8(leadercore::entryText(r)),
              "590003 = {\r\n\tname = \"Alexander Müller\"\r\n\tcountry = GER\r\n\ttype = land\r\n"
              "\tskill = 0\r\n\tmax_skill = 5\r\n\tloyalty = 1.00\r\n\tpicture = L590003\r\n"
              "\tadd_trait = old_guard\r\n\thistory = {\r\n\t\t 1936.1.1 = { rank = 1 }\r\n"
              "\t}\r\n}\r\n");
}

}  // namespace
}  // namespace kolbrin
