#pragma once
// The full generator's settings snapshot: every user choice as the main dialog and its
// pages store it, 32-bit numbers and the typed tag. Runs and previews convert it once into
// a GenerationRequest (generation_request.h), which is what the core reads.
#include <cstdint>
#include <string>

#include "runs/generation_request.h"

namespace leadercore {

// The numbers the snapshot stores for the choices of generation_choices.h.
inline constexpr std::int32_t kStyleEnglish = choiceNumber(NameStyle::English);
inline constexpr std::int32_t kStyleGerman = choiceNumber(NameStyle::German);
inline constexpr std::int32_t kStyleFrench = choiceNumber(NameStyle::French);
inline constexpr std::int32_t kStyleRussian = choiceNumber(NameStyle::Russian);
inline constexpr std::int32_t kStyleSwedish = choiceNumber(NameStyle::Swedish);
inline constexpr std::int32_t kStyleUkrainian = choiceNumber(NameStyle::Ukrainian);
inline constexpr std::int32_t kStyleChinese = choiceNumber(NameStyle::Chinese);

inline constexpr std::int32_t kGivenAndSurname = choiceNumber(NameMode::GivenAndSurname);
inline constexpr std::int32_t kGivenNameOnly = choiceNumber(NameMode::GivenNameOnly);
inline constexpr std::int32_t kSurnameOnly = choiceNumber(NameMode::SurnameOnly);

inline constexpr std::int32_t kTraitsUniform = choiceNumber(TraitMode::Uniform);
inline constexpr std::int32_t kTraitsNormal = choiceNumber(TraitMode::Normal);
inline constexpr std::int32_t kTraitsNone = choiceNumber(TraitMode::None);

// portraitMode: the portrait page's two options.
inline constexpr std::int32_t kPortraitsGenerated = 0;
inline constexpr std::int32_t kPortraitsFromSet = 1;
// portraitSet: the index in the portrait-set list plus 1; 0 is no set.
inline constexpr std::int32_t kNoPortraitSet = 0;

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
    std::int32_t portraitSet = kNoPortraitSet;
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

// The request a snapshot stands for, made once per run or preview. Numbers outside a
// choice's range read as the builder has always read them: an unknown style as English, a
// distribution as none, a set as no set.
GenerationRequest generationRequest(const GenerationSettings& settings);

}  // namespace leadercore
