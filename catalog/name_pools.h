#pragma once
// The name pools, written once and placed by both catalogs at the same numbers.
#include <cstddef>
#include <span>
#include <string_view>

#include "records/catalog_numbers.h"

namespace catalog::texts {

// A pool's names fill the numbers strictly between its markers, with no gap.
constexpr bool fillsPool(PoolBounds bounds, std::size_t nameCount) {
    return static_cast<std::size_t>(bounds.end - bounds.begin - 1) == nameCount;
}

struct NamePoolTexts {
    PoolBounds bounds;
    std::u16string_view beginMarker;
    std::u16string_view endMarker;
    std::span<const std::u16string_view> names;  // entries bounds.begin + 1 on
};

// The western pools that both programs carry, in number order.
std::span<const NamePoolTexts> westernNamePools();

// The Chinese pools, carried by the full generator only, in number order.
std::span<const NamePoolTexts> chineseNamePools();

}  // namespace catalog::texts
