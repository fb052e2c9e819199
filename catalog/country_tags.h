#pragma once
// The game's country tags in the order both catalogs list them.
#include <span>
#include <string_view>

namespace catalog::texts {

inline constexpr int kCountryTagCount = 161;

std::span<const std::u16string_view> countryTags();

}  // namespace catalog::texts
