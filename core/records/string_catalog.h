#pragma once
// A program's numbered texts. Readers compute numbers (base + index, or a random
// position between two pool markers), so lookups are by number only.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace leadercore {

struct CatalogEntry {
    std::uint16_t number;
    std::u16string_view text;
};

class StringCatalog {
  public:
    // `entries` must be sorted by number without duplicates and outlive the catalog.
    explicit StringCatalog(std::span<const CatalogEntry> entries);

    // Copies the text of `number` into `destination`. A missing number reports false and
    // leaves `destination` as it was: readers that reuse one string rely on that.
    bool lookup(std::uint16_t number, std::u16string& destination) const;

    // The text of `number`, empty for a missing number.
    std::u16string text(std::uint16_t number) const;

    // The stored text, or nullptr for a missing number. For hot paths that need no copy.
    const std::u16string_view* find(std::uint16_t number) const;

    std::span<const CatalogEntry> entries() const { return entries_; }

  private:
    static constexpr std::uint16_t kNoEntry = 0xFFFF;
    std::span<const CatalogEntry> entries_;
    // Position of each number's entry: a run looks up some twenty texts per leader, so a
    // lookup is one index instead of a search.
    std::vector<std::uint16_t> positions_;
};

}  // namespace leadercore
