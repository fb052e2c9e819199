#pragma once
// The choices of a generation, as the core reads them. The settings snapshot keeps each as
// the 32-bit number its page stores; these types are what the number means.
#include <cstdint>

namespace leadercore {

// The full generator's name styles, in the order of its style list.
enum class NameStyle : std::uint8_t {
    English,
    German,
    French,
    Russian,
    Swedish,
    Ukrainian,
    Chinese
};

enum class NameMode : std::uint8_t { GivenAndSurname, GivenNameOnly, SurnameOnly };

// How the number of traits of a leader is drawn.
enum class TraitMode : std::uint8_t { Uniform, Normal, None };

// Where a leader's portrait number comes from: its own ID, one number for all, or one of
// the game's portrait sets.
enum class Portraits : std::uint8_t { Sequential, Same, FromSet };

// The game's own portrait sets, in the order of the portrait page's list.
enum class PortraitSet : std::uint8_t { GER, ENG, SOV, USA, JAP };

// The number a snapshot field stores for a choice.
template <typename Choice>
constexpr std::int32_t choiceNumber(Choice choice) {
    return static_cast<std::int32_t>(choice);
}

}  // namespace leadercore
