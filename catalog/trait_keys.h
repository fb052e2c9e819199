#pragma once
// The game's leader trait keys, one list per leader type, each behind a header label.
// Both catalogs carry them with the same texts, only at different numbers.
#include <span>
#include <string_view>

namespace catalog::texts {

struct TraitListTexts {
    std::u16string_view header;
    std::span<const std::u16string_view> keys;  // "old_guard" first in every list
};

const TraitListTexts& landTraits();
const TraitListTexts& airTraits();
const TraitListTexts& seaTraits();

}  // namespace catalog::texts
