/*
 * Fills a catalog under one rule: entry numbers strictly rise. All additions end in append, which
 * checks the order; add also refuses empty texts, and the runs, fillers, pools and trait lists are
 * built on it, while the maker's texts go straight to append. Translation comes after filling,
 * since it only replaces texts already there and its binary search depends on that order.
 */
#include "catalog/entry_table.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "records/catalog_numbers.h"

namespace catalog {

void EntryTable::append(std::uint16_t number, std::u16string_view text) {
    // Only the last entry needs checking. After 220, both 219 and 220 throw, while 221 or 250 is
    // accepted, so gaps pass unnoticed.
    if (!entries_.empty() && entries_.back().number >= number) {
        throw std::logic_error("catalog entry " + std::to_string(number) + " is out of order");
    }
    entries_.push_back({number, text});
}

void EntryTable::add(std::uint16_t number, std::u16string_view text) {
    if (text.empty()) {
        throw std::logic_error("catalog entry " + std::to_string(number) + " has no text");
    }
    append(number, text);
}

void EntryTable::addRun(std::uint16_t first, std::span<const std::u16string_view> texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        add(static_cast<std::uint16_t>(first + i), texts[i]);
    }
}

void EntryTable::addFiller(std::uint16_t first, int count, std::u16string_view text) {
    for (int i = 0; i < count; ++i) add(static_cast<std::uint16_t>(first + i), text);
}

void EntryTable::addPool(const texts::NamePoolTexts& pool) {
    add(pool.bounds.begin, pool.beginMarker);
    addRun(static_cast<std::uint16_t>(pool.bounds.begin + 1), pool.names);
    add(pool.bounds.end, pool.endMarker);
}

void EntryTable::addTraitList(std::uint16_t first, const texts::TraitListTexts& list) {
    add(static_cast<std::uint16_t>(first - 1), list.header);
    addRun(first, list.keys);
}

void EntryTable::addMakerTexts(const texts::AboutTexts& about) {
    append(kAboutMakerName, about.makerName);
    append(kAboutMakerTag, about.makerTag);
    append(kAboutContactEmail, about.contactEmail);
    append(kAboutCopyrightNote, about.copyrightNote);
}

void EntryTable::translate(std::span<const NumberedText> texts) {
    for (const NumberedText& t : texts) {
        const auto at = std::lower_bound(
            entries_.begin(), entries_.end(), t.number,
            [](const leadercore::CatalogEntry& e, std::uint16_t n) { return e.number < n; });
        // lower_bound gives the first entry not below the number, which may be a later one or the
        // end; the end must be tested before the entry is read.
        if (at == entries_.end() || at->number != t.number || t.text.empty()) {
            throw std::logic_error("translated catalog entry " + std::to_string(t.number) +
                                   " is not in the catalog or has no text");
        }
        at->text = t.text;
    }
}

}  // namespace catalog
