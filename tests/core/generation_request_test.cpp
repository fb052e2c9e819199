/*
 * Checks how generationRequest turns a GenerationSettings snapshot, whose choices are plain
 * numbers, into a GenerationRequest of switches, enums and optionals. Each test fills a fresh
 * snapshot, converts it and compares the fields; no leader is generated and no state passes from
 * one test to the next. Numbers outside a range are not refused: they become a fallback value or
 * an empty optional, and the tables spell out which.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runs/generation_settings.h"

using namespace leadercore;

namespace {

TEST(GenerationRequest, TheStartSnapshotAsksForTheStartRequest) {
    // Just the tag, the three counts and the first ID are set; the other expectations are the
    // snapshot's defaults after conversion.
    GenerationSettings start;
    start.countryTag = u"GER";
    // The three counts differ, so a mix-up between land, air and sea would show.
    start.landCount = 4;
    start.airCount = 5;
    start.seaCount = 6;
    start.firstId = 700000;
    const GenerationRequest r = generationRequest(start);
    EXPECT_EQ(r.nameStyle, NameStyle::English);
    EXPECT_EQ(r.nameMode, NameMode::GivenAndSurname);
    EXPECT_TRUE(r.givenNameChecked);
    EXPECT_EQ(r.countryTag, u"GER");
    EXPECT_FALSE(r.allowCustomCountry);
    EXPECT_EQ(r.skillCeiling, 3);
    EXPECT_TRUE(r.skillBeforeName);
    EXPECT_FALSE(r.noOldGuard);
    EXPECT_FALSE(r.ftmCompatible);
    EXPECT_EQ(r.maxTraitCount, 3);
    EXPECT_EQ(r.traitMode, TraitMode::Uniform);
    EXPECT_EQ(r.portraits, Portraits::Sequential);
    EXPECT_EQ(r.portraitSet, std::nullopt);
    // The portrait number has a default of its own and does not follow the first ID, which is
    // 700000 here.
    EXPECT_EQ(r.portraitNumber, kFirstLeaderId);
    EXPECT_EQ(r.firstId, 700000);
    EXPECT_EQ(r.landCount, 4);
    EXPECT_EQ(r.airCount, 5);
    EXPECT_EQ(r.seaCount, 6);
    EXPECT_FALSE(r.byIdRange);
}

// The snapshot's switches are numbers the run has always read in two ways: "is 1" for the
// given-name box and the ID-range mode, "is not 0" for the others. A number the pages never
// store (2, -1) keeps the meaning it had.
TEST(GenerationRequest, SwitchesKeepHowEachNumberWasRead) {
    using Field = std::int32_t GenerationSettings::*;
    using Switch = bool GenerationRequest::*;
    // Pointers to members name the number to store and the switch to read back, so one loop can
    // check each pair the same way.
    struct Case {
        const char* name;
        Field field;
        Switch wanted;
        bool onlyOneIsSet;
    };
    const std::vector<Case> cases{
        {"givenNameChecked", &GenerationSettings::givenNameChecked,
         &GenerationRequest::givenNameChecked, true},
        {"byIdRange", &GenerationSettings::byIdRange, &GenerationRequest::byIdRange, true},
        {"allowCustomCountry", &GenerationSettings::allowCustomCountry,
         &GenerationRequest::allowCustomCountry, false},
        {"skillBeforeName", &GenerationSettings::skillBeforeName,
         &GenerationRequest::skillBeforeName, false},
        {"noOldGuard", &GenerationSettings::noOldGuard, &GenerationRequest::noOldGuard, false},
        {"ftmCompatible", &GenerationSettings::ftmCompatible, &GenerationRequest::ftmCompatible,
         false},
    };
    for (const Case& c : cases) {
        for (const std::int32_t number : {0, 1, 2, -1}) {
            // A fresh snapshot for each number leaves only the field under test away from its
            // default.
            GenerationSettings s;
            s.*c.field = number;
            // The numbers 2 and -1 tell the two readings apart: both leave byIdRange off but turn
            // noOldGuard on.
            const bool set = c.onlyOneIsSet ? number == 1 : number != 0;
            EXPECT_EQ(generationRequest(s).*c.wanted, set) << c.name << " " << number;
        }
    }
}

TEST(GenerationRequest, ChoicesOutsideTheirRangeReadAsTheBuilderReadThem) {
    // One number is stored as style, name mode and trait distribution at once, and each row says
    // what it means in each role. With 3 the style is Russian, while the mode and the distribution
    // are already past their last value.
    struct Case {
        std::int32_t number;
        NameStyle style;
        // Empty when the number names no mode. The style and the traits have no empty state and
        // fall back to English and None instead.
        std::optional<NameMode> mode;
        TraitMode traits;
    };
    const std::vector<Case> cases{
        {0, NameStyle::English, NameMode::GivenAndSurname, TraitMode::Uniform},
        {1, NameStyle::German, NameMode::GivenNameOnly, TraitMode::Normal},
        {2, NameStyle::French, NameMode::SurnameOnly, TraitMode::None},
        {3, NameStyle::Russian, std::nullopt, TraitMode::None},
        {4, NameStyle::Swedish, std::nullopt, TraitMode::None},
        {5, NameStyle::Ukrainian, std::nullopt, TraitMode::None},
        {6, NameStyle::Chinese, std::nullopt, TraitMode::None},
        // Unknown styles draw from the first style's pools; unknown modes leave the default
        // name; unknown distributions draw no traits.
        {7, NameStyle::English, std::nullopt, TraitMode::None},
        {-1, NameStyle::English, std::nullopt, TraitMode::None},
        {INT32_MIN, NameStyle::English, std::nullopt, TraitMode::None},
    };
    for (const Case& c : cases) {
        GenerationSettings s;
        s.nameStyle = c.number;
        s.nameMode = c.number;
        s.traitDistribution = c.number;
        const GenerationRequest r = generationRequest(s);
        EXPECT_EQ(r.nameStyle, c.style) << c.number;
        EXPECT_EQ(r.nameMode, c.mode) << c.number;
        EXPECT_EQ(r.traitMode, c.traits) << c.number;
    }
}

TEST(GenerationRequest, PortraitsComeFromTheModeTheSameBoxAndTheSet) {
    struct Case {
        const char* what;
        std::int32_t mode;
        std::int32_t same;
        std::int32_t set;
        Portraits portraits;
        // Empty when the number names no set. In the from-set mode the portraits still read
        // FromSet then, so a reader of the request must expect that pair.
        std::optional<PortraitSet> wantedSet;
    };
    // Sets count from 1, so 1 is GER and 5 is JAP. INT32_MIN is the number for which subtracting 1
    // to get an index would overflow. The rows also show that a set wins over the same-number box,
    // and that the set is converted whatever the mode: mode 2 with set 3 is Sequential and still
    // carries SOV.
    const std::vector<Case> cases{
        {"sequential", kPortraitsGenerated, 0, kNoPortraitSet, Portraits::Sequential, std::nullopt},
        {"the same number", kPortraitsGenerated, 1, kNoPortraitSet, Portraits::Same, std::nullopt},
        {"GER, the list's first", kPortraitsFromSet, 0, 1, Portraits::FromSet, PortraitSet::GER},
        {"USA", kPortraitsFromSet, 0, 4, Portraits::FromSet, PortraitSet::USA},
        {"JAP, the list's last", kPortraitsFromSet, 0, 5, Portraits::FromSet, PortraitSet::JAP},
        {"a set over the same box", kPortraitsFromSet, 1, 2, Portraits::FromSet, PortraitSet::ENG},
        {"no set chosen", kPortraitsFromSet, 0, kNoPortraitSet, Portraits::FromSet, std::nullopt},
        {"past the list", kPortraitsFromSet, 0, 6, Portraits::FromSet, std::nullopt},
        {"far below the list", kPortraitsFromSet, 0, INT32_MIN, Portraits::FromSet, std::nullopt},
        {"an unknown mode numbers in sequence", 2, 0, 3, Portraits::Sequential, PortraitSet::SOV},
    };
    for (const Case& c : cases) {
        GenerationSettings s;
        s.portraitMode = c.mode;
        s.samePortrait = c.same;
        s.portraitSet = c.set;
        // The number must come through unchanged in each row, also where the portraits are taken
        // from a set.
        s.portraitNumber = 1234;
        const GenerationRequest r = generationRequest(s);
        EXPECT_EQ(r.portraits, c.portraits) << c.what;
        EXPECT_EQ(r.portraitSet, c.wantedSet) << c.what;
        EXPECT_EQ(r.portraitNumber, 1234) << c.what;
    }
}

}  // namespace
