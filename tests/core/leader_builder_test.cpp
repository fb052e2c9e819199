#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/catalogs.h"
#include "records/leader_builder.h"
#include "records/utf.h"
#include "runs/generation_settings.h"
#include "scripted_random.h"

using namespace leadercore;

namespace {

constexpr std::uint32_t kMax = 0xFFFFFFFFu;
// Device values giving a normal deviate of exactly 0 (a = 0, b = -0.5).
constexpr std::uint32_t kZeroA = 1u << 31;
constexpr std::uint32_t kHalfB = 1u << 30;
// a = 0.1 and b = 2^-11: a deviate of about 3.03.
constexpr std::uint32_t kDeviateThree = 0x8CCCCCCDu;
constexpr std::uint32_t kNearZeroB = 0x80100000u;

struct Built {
    LeaderRecord record;
    std::vector<std::uint16_t> messages;
    int draws = 0;
    int deviceValues = 0;
};

// Draws in order: portrait, given name, surname, skill, max skill, trait step.
Built build(const GenerationSettings& settings, std::deque<std::uint32_t> draws,
            std::deque<std::uint32_t> device = {}, std::int32_t type = kLand,
            std::int32_t id = 590000) {
    ScriptedRandom service;
    service.draws.assign(draws.begin(), draws.end());
    service.device = std::move(device);
    Built built;
    RandomSource random(service, nullptr);
    const GenerationRequest request = generationRequest(settings);
    const LeaderBuilder builder(request, catalog::fullCatalog(),
                                [&](std::uint16_t m) { built.messages.push_back(m); });
    builder.build(built.record, id, type, random);
    built.draws = service.drawsTaken;
    built.deviceValues = service.deviceTaken;
    return built;
}

std::vector<std::string> traits(const LeaderRecord& r) {
    std::vector<std::string> out;
    for (auto t : r.traits) out.push_back(toUtf8(t));
    return out;
}

}  // namespace

TEST(LeaderBuilder, UniformDistributionWithTZeroTakesTheFirstKeys) {
    GenerationSettings s;
    s.maxTraitCount = 6;  // mean = sigma = 3, so a zero deviate gives a target of 3
    s.countryTag = u"GER";
    const Built b = build(s, {0, 0, 0, 0, 0, 0}, {kZeroA, kHalfB});
    EXPECT_EQ(traits(b.record), (std::vector<std::string>{"old_guard", "trickster", "commando"}));
    EXPECT_EQ(toUtf8(b.record.name), "0Harry Brown");
    EXPECT_EQ(b.record.country, u"GER");
    EXPECT_EQ(b.record.type, u"land");
    EXPECT_EQ(b.record.picture, 590000);  // sequential: the leader's own ID
    EXPECT_EQ(b.draws, 6);
    EXPECT_EQ(b.deviceValues, 2);
}

TEST(LeaderBuilder, UniformDistributionStopsWhenThePoolIsEmpty) {
    GenerationSettings s;
    s.maxTraitCount = 6;
    s.noOldGuard = 1;
    s.ftmCompatible = 1;
    // a = 0.1, b close to 0 gives z = 3.03: a target of 12, more than the nine keys of an
    // FTM land pool without old guard.
    const Built b = build(s, {0, 0, 0, 0, 0, kMax}, {kDeviateThree, kNearZeroB});
    ASSERT_EQ(b.record.traits.size(), 9u);
    // t close to 1 takes from the end of the remaining pool each time.
    EXPECT_EQ(traits(b.record).front(), "winter_specialist");
    for (const std::string& key : traits(b.record)) EXPECT_NE(key, "old_guard");
}

TEST(LeaderBuilder, NormalDistributionPicksByDeviateAndStopsAtTheCeiling) {
    GenerationSettings s;
    s.traitDistribution = kTraitsNormal;
    s.maxTraitCount = 3;                           // target = floor(t * 3); mean = sigma = 1
    const std::uint32_t tTwoThirds = 0xC0000000u;  // t = 0.75 -> target 2
    // First deviate 0 -> index 1 ("trickster"); the spare -1.67 -> |1 - 1.67| -> index 0.
    const Built b = build(s, {0, 0, 0, 0, 0, tTwoThirds}, {kZeroA, kHalfB});
    EXPECT_EQ(traits(b.record), (std::vector<std::string>{"trickster", "old_guard"}));

    // An index at the ceiling ends the picking for this leader.
    const Built stopped = build(s, {0, 0, 0, 0, 0, tTwoThirds}, {kDeviateThree, kNearZeroB});
    EXPECT_TRUE(stopped.record.traits.empty());
}

TEST(LeaderBuilder, SeaPoolWithoutOldGuardEndsPickingBeyondItsSize) {
    GenerationSettings s;
    s.traitDistribution = kTraitsNormal;
    s.noOldGuard = 1;
    s.maxTraitCount = 6;  // mean = sigma = 3; index 3 -> "spotter", then spare
    // Deviates 0, then the spare -1.67, then 0 again: indexes 3, 1, then 3 beyond the two
    // keys left, which ends the picking short of the target of 5.
    const Built b = build(s, {0, 0, 0, 0, 0, kMax}, {kZeroA, kHalfB, kZeroA, kHalfB}, kSea);
    EXPECT_EQ(b.record.type, u"sea");
    EXPECT_EQ(traits(b.record), (std::vector<std::string>{"spotter", "seawolf"}));
}

TEST(LeaderBuilder, MaxTraitCountOneNeverGivesTraits) {
    for (std::int32_t distribution : {kTraitsUniform, kTraitsNormal, kTraitsNone}) {
        GenerationSettings s;
        s.maxTraitCount = 1;
        s.traitDistribution = distribution;
        EXPECT_TRUE(
            build(s, {kMax, kMax, kMax, kMax, kMax, kMax}, {kZeroA, kHalfB}).record.traits.empty());
    }
}

TEST(LeaderBuilder, NamesByStyleAndMode) {
    struct Case {
        std::int32_t style;
        std::int32_t mode;
        std::uint32_t given;
        std::uint32_t surname;
        const char* name;
    };
    const Case cases[] = {
        {kStyleEnglish, kGivenAndSurname, 0, 0, "Harry Brown"},
        {kStyleEnglish, kGivenNameOnly, kMax, 0, "Kayden"},
        {kStyleChinese, kGivenAndSurname, 0, 0, "安 安宝"},
        {kStyleChinese, kSurnameOnly, 0, kMax, "左"},
        {kStyleSwedish, kSurnameOnly, 0, 0xC6000000u, "J?nsson"},
        {kStyleSwedish, kGivenAndSurname, 0, 0, "Johansson Johansson"},
        {kStyleUkrainian, kSurnameOnly, 0, kMax, "Petrenko"},
        {kStyleFrench, kGivenNameOnly, 0xCCCCCCCCu, 0, "Rémy "},
    };
    for (const Case& c : cases) {
        GenerationSettings s;
        s.nameStyle = c.style;
        s.nameMode = c.mode;
        s.skillBeforeName = 0;
        const Built b = build(s, {0, c.given, c.surname, 0, 0, 0});
        EXPECT_EQ(toUtf8(b.record.name), c.name) << c.style << "/" << c.mode;
    }
}

TEST(LeaderBuilder, SkillsAndThePrefix) {
    GenerationSettings s;
    s.skillCeiling = 10;
    const Built high = build(s, {0, 0, 0, kMax, kMax, 0});
    EXPECT_EQ(high.record.skill, 9);
    EXPECT_EQ(high.record.max_skill, 10);
    EXPECT_EQ(toUtf8(high.record.name), "10Harry Brown");

    const Built raised = build(s, {0, 0, 0, kMax, 0, 0});
    EXPECT_EQ(raised.record.max_skill, 9);  // never below skill

    s.skillCeiling = 0;
    const Built zero = build(s, {0, 0, 0, kMax, kMax, 0});
    EXPECT_EQ(zero.record.skill, 0);
    EXPECT_EQ(zero.record.max_skill, 0);

    s.skillCeiling = 7;
    const Built seven = build(s, {0, 0, 0, 0, kMax, 0});
    EXPECT_EQ(toUtf8(seven.record.name), "7Harry Brown");  // max_skill, not skill
}

TEST(LeaderBuilder, PortraitModes) {
    GenerationSettings s;
    s.portraitMode = kPortraitsFromSet;
    s.portraitSet = 4;
    EXPECT_EQ(build(s, {0, 0, 0, 0, 0, 0}).record.picture, 60001);
    EXPECT_EQ(build(s, {kMax, 0, 0, 0, 0, 0}).record.picture, 60585);
    s.portraitSet = 0;  // no set chosen: the wide default range
    EXPECT_EQ(build(s, {kMax, 0, 0, 0, 0, 0}).record.picture, 9999);

    GenerationSettings same;
    same.samePortrait = 1;
    same.portraitNumber = 123456;
    const Built b = build(same, {kMax, 0, 0, 0, 0, 0}, {}, kAir, 590001);
    EXPECT_EQ(b.record.picture, 123456);
    EXPECT_EQ(b.draws, 6);  // the portrait draw is made in every mode
}

TEST(LeaderBuilder, UnknownTypeReportsAndCompletesTheRecord) {
    GenerationSettings s;
    const Built b = build(s, {0, 0, 0, 0, 0, 0}, {kZeroA, kHalfB}, 4);
    EXPECT_EQ(b.messages, std::vector<std::uint16_t>{508});
    EXPECT_TRUE(b.record.type.empty());
    EXPECT_TRUE(b.record.traits.empty());
}
