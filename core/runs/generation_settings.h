#pragma once
// The one record from which the builder and the run take every user choice. Each program
// fills it: the main dialog from its controls and pages, leadergen from its options.
#include <cstdint>
#include <string>

#include "leader_record.h"  // the leader types and the first ID

namespace leadercore {

enum NameStyle : std::int32_t {
    kStyleEnglish = 0,
    kStyleGerman = 1,
    kStyleFrench = 2,
    kStyleRussian = 3,
    kStyleSwedish = 4,
    kStyleUkrainian = 5,
    kStyleChinese = 6,
};

enum NameMode : std::int32_t {
    kGivenAndSurname = 0,
    kGivenNameOnly = 1,
    kSurnameOnly = 2,
};

enum TraitDistribution : std::int32_t {
    kTraitsUniform = 0,
    kTraitsNormal = 1,
    kTraitsNone = 2,
};

enum PortraitMode : std::int32_t { kPortraitsGenerated = 0, kPortraitsFromSet = 1 };

// lastId (one past the last ID of a run) may not exceed this.
inline constexpr std::int32_t kLastIdLimit = 999999;
// A run placed elsewhere (leadergen --first-id) keeps the same room, as far as 32-bit IDs
// reach: lastId at most firstId + kRunRoom and one past the highest ID.
inline constexpr std::int64_t kRunRoom = std::int64_t{kLastIdLimit} - kFirstLeaderId;
inline constexpr std::int64_t kHighestLeaderId = INT32_MAX;

struct GenerationSettings {
    std::int32_t nameStyle = kStyleEnglish;
    std::int32_t nameMode = kGivenAndSurname;
    std::int32_t givenNameChecked = 1;
    std::u16string countryTag;
    std::int32_t allowCustomCountry = 0;
    std::int32_t skillCeiling = 3;
    std::int32_t skillBeforeName = 1;
    std::int32_t noOldGuard = 0;
    std::int32_t ftmCompatible = 0;
    std::int32_t customTraitGroup = 0;
    std::int32_t maxTraitCount = 3;
    std::int32_t traitDistribution = kTraitsUniform;
    std::int32_t portraitMode = kPortraitsGenerated;
    std::int32_t portraitSet = 0;
    std::int32_t samePortrait = 0;
    std::int32_t portraitNumber = kFirstLeaderId;
    std::int32_t firstId = kFirstLeaderId;
    std::int32_t lastId = kFirstLeaderId;
    std::int32_t landCount = 0;
    std::int32_t airCount = 0;
    std::int32_t seaCount = 0;
    std::int32_t manualCounts = 1;
    std::int32_t byIdRange = 0;
};

}  // namespace leadercore
