/*
 * Answers lookups from a table built once in the constructor, which maps each number to a position
 * in the caller's entries; lookup and text both rest on find.
 */
#include "records/string_catalog.h"

namespace leadercore {

StringCatalog::StringCatalog(std::span<const CatalogEntry> entries) : entries_(entries) {
    if (entries_.empty()) return;
    // The entries are sorted, so the last holds the highest number: numbers 3 and 7 give 8
    // positions, of which six stay kNoEntry.
    positions_.assign(std::size_t{entries_.back().number} + 1, kNoEntry);
    for (std::size_t i = 0; i < entries_.size() && i < kNoEntry; ++i)
        positions_[entries_[i].number] = static_cast<std::uint16_t>(i);
}

const std::u16string_view* StringCatalog::find(std::uint16_t number) const {
    if (number >= positions_.size() || positions_[number] == kNoEntry) return nullptr;
    return &entries_[positions_[number]].text;
}

bool StringCatalog::lookup(std::uint16_t number, std::u16string& destination) const {
    const std::u16string_view* text = find(number);
    if (!text) return false;
    destination.assign(*text);
    return true;
}

std::u16string StringCatalog::text(std::uint16_t number) const {
    const std::u16string_view* found = find(number);
    return found ? std::u16string(*found) : std::u16string();
}

}  // namespace leadercore
