#pragma once
// The settings every program shares, named once: leadergen's long options are "--" and
// these names, a settings file's keys are these names, and the words and ranges of their
// values are these tables. A new setting is added here and nowhere else is it spelt.
#include <array>
#include <cstdint>
#include <string_view>

#include "runs/generation_choices.h"

namespace leadercore::keys {

inline constexpr std::string_view kCountry = "country";
inline constexpr std::string_view kCustomCountry = "custom-country";
inline constexpr std::string_view kLand = "land";
inline constexpr std::string_view kAir = "air";
inline constexpr std::string_view kSea = "sea";
inline constexpr std::string_view kStyle = "style";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kSkill = "skill";
inline constexpr std::string_view kNoSkillPrefix = "no-skill-prefix";
inline constexpr std::string_view kNoOldGuard = "no-old-guard";
inline constexpr std::string_view kFtm = "ftm";
inline constexpr std::string_view kMaxTraits = "max-traits";
inline constexpr std::string_view kTraits = "traits";
inline constexpr std::string_view kPortraits = "portraits";
inline constexpr std::string_view kFirstId = "first-id";
inline constexpr std::string_view kSeed = "seed";
inline constexpr std::string_view kMod = "mod";
inline constexpr std::string_view kNextFree = "next-free";

template <typename Choice>
struct Word {
    std::string_view word;
    Choice choice;
};

inline constexpr std::array<Word<NameStyle>, 7> kStyleWords{{{"english", NameStyle::English},
                                                             {"german", NameStyle::German},
                                                             {"french", NameStyle::French},
                                                             {"russian", NameStyle::Russian},
                                                             {"swedish", NameStyle::Swedish},
                                                             {"ukrainian", NameStyle::Ukrainian},
                                                             {"chinese", NameStyle::Chinese}}};
inline constexpr std::array<Word<NameMode>, 3> kNameWords{{{"full", NameMode::GivenAndSurname},
                                                           {"given", NameMode::GivenNameOnly},
                                                           {"surname", NameMode::SurnameOnly}}};
inline constexpr std::array<Word<TraitMode>, 3> kTraitWords{
    {{"uniform", TraitMode::Uniform}, {"normal", TraitMode::Normal}, {"none", TraitMode::None}}};
inline constexpr std::array<Word<PortraitSet>, 5> kPortraitSetWords{{{"GER", PortraitSet::GER},
                                                                     {"ENG", PortraitSet::ENG},
                                                                     {"SOV", PortraitSet::SOV},
                                                                     {"USA", PortraitSet::USA},
                                                                     {"JAP", PortraitSet::JAP}}};
// The portraits' value: "sequential", "same=N" or "set=TAG".
inline constexpr std::string_view kSequentialPortraits = "sequential";
inline constexpr std::string_view kSamePortraitPrefix = "same=";
inline constexpr std::string_view kPortraitSetPrefix = "set=";

// The word of `choice` in `words`.
template <typename Choice, std::size_t N>
constexpr std::string_view wordOf(const std::array<Word<Choice>, N>& words, Choice choice) {
    for (const Word<Choice>& w : words)
        if (w.choice == choice) return w.word;
    return {};
}

inline constexpr std::int32_t kLowestSkill = 0;
inline constexpr std::int32_t kHighestSkill = 10;
// The most traits a leader may be given, as the trait page's slider offers it.
inline constexpr std::int32_t kLowestMaxTraitCount = 1;
inline constexpr std::int32_t kHighestMaxTraitCount = 6;

}  // namespace leadercore::keys
