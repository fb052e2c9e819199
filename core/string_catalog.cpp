/*
 * Finds catalog texts by number with a binary search, which requires entries_ to be sorted by
 * ascending number.
 */
#include "string_catalog.h"

#include <algorithm>

namespace leadercore {

const std::u16string_view* StringCatalog::find(std::uint16_t number) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), number,
                               [](const CatalogEntry& e, std::uint16_t n) { return e.number < n; });
    // The search stops at the first number not below the wanted one, which may be a higher one.
    if (it == entries_.end() || it->number != number) return nullptr;
    return &it->text;
}

bool StringCatalog::lookup(std::uint16_t number, std::u16string& destination) const {
    const std::u16string_view* text = find(number);
    if (!text) return false;
    destination.assign(*text);
    return true;
}

}  // namespace leadercore
