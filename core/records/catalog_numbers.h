#pragma once
// The layout of both programs' catalogs: the numbers that code reads. Pools and country
// tags sit at the same numbers in both; everything below 600 differs between them, so those
// numbers live in the namespace of their program.
#include <array>
#include <cstdint>

namespace catalog {

struct PoolBounds {
    std::uint16_t begin;  // marker entry; names lie strictly between begin and end
    std::uint16_t end;
};

// Name pools shared by both catalogs.
inline constexpr PoolBounds kEnglishSurnames{11100, 11126};
inline constexpr PoolBounds kGermanSurnames{12100, 12111};
inline constexpr PoolBounds kFrenchSurnames{13100, 13131};
inline constexpr PoolBounds kRussianSurnames{14100, 14121};
inline constexpr PoolBounds kUkrainianSurnames{14200, 14221};
inline constexpr PoolBounds kSwedishSurnames{15100, 15121};
inline constexpr PoolBounds kEnglishGivenNames{21100, 21199};
inline constexpr PoolBounds kGermanGivenNames{22100, 22168};
inline constexpr PoolBounds kFrenchGivenNames{23100, 23173};
inline constexpr PoolBounds kRussianGivenNames{24100, 24126};
// Full generator only.
inline constexpr PoolBounds kRomanisedChineseSurnames{26100, 26298};
inline constexpr PoolBounds kChineseSurnames{36100, 36241};
inline constexpr PoolBounds kChineseGivenNames{46100, 46568};

struct StylePools {
    PoolBounds given;
    PoolBounds surname;
};

// The pools of each name style, by the full generator's style number (0 English .. 6
// Chinese); the compact generator's styles 1..5 are the first five. Swedish and Ukrainian
// have no given-name pool: both parts of a name come from the surnames.
inline constexpr std::array<StylePools, 7> kStylePools{{
    {kEnglishGivenNames, kEnglishSurnames},
    {kGermanGivenNames, kGermanSurnames},
    {kFrenchGivenNames, kFrenchSurnames},
    {kRussianGivenNames, kRussianSurnames},
    {kSwedishSurnames, kSwedishSurnames},
    {kUkrainianSurnames, kUkrainianSurnames},
    {kChineseGivenNames, kChineseSurnames},
}};

// The facts of a style that the programs' controls follow, read off its pools.

// A style whose given names are its surnames makes names of surnames alone: each program
// offers it with the surname only.
constexpr bool hasSurnamesOnly(const StylePools& pools) {
    return pools.given.begin == pools.surname.begin && pools.given.end == pools.surname.end;
}
// The same by the full generator's style number; a number without a style has no such rule.
constexpr bool styleHasSurnamesOnly(int style) {
    return style >= 0 && style < static_cast<int>(kStylePools.size()) &&
           hasSurnamesOnly(kStylePools[static_cast<std::size_t>(style)]);
}

inline constexpr std::uint16_t kAboutMakerName = 211;
inline constexpr std::uint16_t kAboutMakerTag = 212;
inline constexpr std::uint16_t kAboutContactEmail = 213;
inline constexpr std::uint16_t kAboutCopyrightNote = 214;

// The type word of a leader is entry kTypeWordBase + type (1 land, 2 air, 3 sea).
inline constexpr std::uint16_t kTypeWordBase = 254;

namespace full {
inline constexpr std::uint16_t kCountryTagFirst = 9700;  // tag at position p is 9700 + p
inline constexpr std::uint16_t kCountryTagLast = 9860;
inline constexpr std::uint16_t kPortraitSetFirst = 9701;  // GER, ENG, SOV, USA, JAP
inline constexpr int kPortraitSetCount = 5;

inline constexpr std::uint16_t kNameStyleFirst = 261;  // + NameStyle 0..6
inline constexpr int kNameStyleCount = 7;
inline constexpr std::uint16_t kTabCaptionFirst = 300;  // + tab index 0..5
inline constexpr int kTabCount = 6;

inline constexpr std::uint16_t kLandTraitsFirst = 601;
inline constexpr int kLandTraitCount = 17;
inline constexpr int kLandTraitCountFtm = 10;
inline constexpr std::uint16_t kAirTraitsFirst = 631;
inline constexpr int kAirTraitCount = 7;
inline constexpr std::uint16_t kSeaTraitsFirst = 641;
inline constexpr int kSeaTraitCount = 5;

inline constexpr std::uint16_t kSettingsTreeRoot = 2000;
inline constexpr std::uint16_t kSettingsTreeFirstChild = 2001;  // + index 0..3
inline constexpr int kSettingsTreeChildCount = 4;

// Messages.
inline constexpr std::uint16_t kMsgDataFormatError = 501;
inline constexpr std::uint16_t kMsgFileCreateFailed = 502;
inline constexpr std::uint16_t kMsgFirstIdAboveLast = 503;
inline constexpr std::uint16_t kMsgTagEmpty = 504;
inline constexpr std::uint16_t kMsgTagUnknown = 505;
inline constexpr std::uint16_t kMsgEnterCounts = 506;
inline constexpr std::uint16_t kMsgRandomFailed = 507;
inline constexpr std::uint16_t kMsgWrongLeaderType = 508;
inline constexpr std::uint16_t kMsgChooseMode = 509;
inline constexpr std::uint16_t kMsgCountsOutOfRange = 510;
inline constexpr std::uint16_t kMsgSkillEditSliderMismatch = 531;
}  // namespace full

namespace compact {
inline constexpr std::uint16_t kVersionDigitsFirst = 201;  // 201..204 joined by "."
inline constexpr int kVersionDigitCount = 4;
inline constexpr std::uint16_t kTypeListFirst = 250;  // header + three types
inline constexpr int kTypeListCount = 4;
inline constexpr std::uint16_t kStyleListFirst = 260;  // header + five styles
inline constexpr int kStyleListCount = 6;
// The style list's index of the full generator's style 0: the heading comes first.
inline constexpr int kStyleListOffset = 1;
inline constexpr std::uint16_t kLandTraitsFirst = 501;
inline constexpr int kLandTraitCount = 17;
inline constexpr int kLandTraitCountFtm = 10;
inline constexpr std::uint16_t kAirTraitsFirst = 531;
inline constexpr int kAirTraitCount = 7;
inline constexpr std::uint16_t kSeaTraitsFirst = 541;
inline constexpr int kSeaTraitCount = 5;
inline constexpr std::uint16_t kCountryTagHeader = 10000;  // tag at position p is 10001 + p
inline constexpr std::uint16_t kCountryTagLast = 10161;
}  // namespace compact

}  // namespace catalog
