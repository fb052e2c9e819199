#pragma once
// Assembles a catalog's entries from the shared texts. Each catalog builds its table once,
// in number order; a step that would break the order or store an empty text is a mistake
// in the layout and stops the program at its first lookup rather than misplacing names.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "catalog/about_texts.h"
#include "catalog/name_pools.h"
#include "catalog/trait_keys.h"
#include "records/string_catalog.h"

namespace catalog {

struct NumberedText {
    std::uint16_t number;
    std::u16string_view text;
};

class EntryTable {
  public:
    void add(std::uint16_t number, std::u16string_view text);
    // texts[i] goes to first + i.
    void addRun(std::uint16_t first, std::span<const std::u16string_view> texts);
    // `count` entries from first, all holding `text`.
    void addFiller(std::uint16_t first, int count, std::u16string_view text);
    // Begin marker, names, end marker at the pool's own numbers.
    void addPool(const texts::NamePoolTexts& pool);
    // The list's header just before `first`, its keys from `first` on.
    void addTraitList(std::uint16_t first, const texts::TraitListTexts& list);
    // The maker's entries 211 to 214. They are deployment settings, so an empty one is a
    // choice of whoever configured the build, not a mistake: it is kept as an empty text.
    void addMakerTexts(const texts::AboutTexts& about);

    // Replaces the texts of entries already in the table: another language's catalog keeps
    // every number. A number the table lacks is a mistake in the layout.
    void translate(std::span<const NumberedText> texts);

    std::vector<leadercore::CatalogEntry> take() && { return std::move(entries_); }

  private:
    void append(std::uint16_t number, std::u16string_view text);

    std::vector<leadercore::CatalogEntry> entries_;
};

}  // namespace catalog
