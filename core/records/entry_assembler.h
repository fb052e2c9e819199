#pragma once
// A run's entries assembled from bytes: every text a leader can hold (names, the country,
// type words, trait lines, the fixed parts) is encoded once, when the run starts, and an
// entry is then numbers and copies. Both come from a walk of the entry's description
// (entry_description.h), the one the record formatter walks, so the bytes are those of the
// entry form of a record filled from the same pick, character for character.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "code_pages/code_page.h"
#include "records/entry_description.h"
#include "records/leader_pick.h"
#include "records/string_catalog.h"
#include "runs/leaders_file_writer.h"

namespace leadercore {

// Catalog numbers first to last, both included.
struct CatalogRange {
    std::uint16_t first;
    std::uint16_t last;
};

// The catalog numbers a run's picks can name: names, and the lists of trait keys.
struct PickedTexts {
    std::vector<CatalogRange> names;
    std::vector<CatalogRange> traits;
};

// Pieces the same for every leader of a type: fixed text, the country, the type word and
// the values no pick changes. A run of them between two pieces a leader sets is one
// fragment per type word.
namespace constant_runs {
constexpr bool holds(std::size_t piece) {
    const EntryPieceKind kind = kLeaderEntry[piece].kind;
    return kind == EntryPieceKind::Text || kind == EntryPieceKind::Country ||
           kind == EntryPieceKind::TypeWord || kind == EntryPieceKind::Fixed2;
}
constexpr bool starts(std::size_t piece) {
    return holds(piece) && (piece == 0 || !holds(piece - 1));
}
constexpr bool ends(std::size_t piece) {
    return holds(piece) && (piece + 1 == kLeaderEntryPieces || !holds(piece + 1));
}
constexpr std::size_t start(std::size_t piece) {
    while (piece > 0 && holds(piece - 1)) --piece;
    return piece;
}
// The run `piece` belongs to, counted from 0.
constexpr std::size_t of(std::size_t piece) {
    std::size_t runs = 0;
    for (std::size_t i = 0; i <= piece; ++i) runs += starts(i) ? 1 : 0;
    return runs - 1;
}
inline constexpr std::size_t kCount = of(kLeaderEntryPieces - 1) + 1;
}  // namespace constant_runs

class EntryAssembler {
  public:
    // `country` as the record would hold it; it is upper-cased here as the writers do.
    EntryAssembler(const StringCatalog& catalog, CodePage page, std::u16string_view country,
                   const PickedTexts& texts);

    // The room write() may use for one entry.
    std::size_t mostBytes() const { return mostBytes_; }

    // Writes the entry of `pick` from `out` on, with room for mostBytes(), and returns its
    // end; nullptr when a text of the entry holds a character the code page cannot hold,
    // with that character (the first in the entry's order).
    char* write(const LeaderPick& pick, char* out, char32_t* unrepresentable) const;

  private:
    struct Fragment {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        char32_t refused = 0;  // a character the code page cannot hold, or 0
    };
    // The fragments of the catalog numbers from `lowest` on, one per number; a number no
    // range names has the empty one.
    struct FragmentTable {
        std::uint16_t lowest = 0;
        std::vector<Fragment> fragments;
        std::size_t count = 0;  // of fragments, kept so that a look-up need not divide
        const Fragment& operator[](std::uint16_t number) const;
    };
    static constexpr std::size_t kTypeWords = 3;  // land, air, sea
    // A fragment for each type word, 0 for none.
    using TypeFragments = std::array<Fragment, kTypeWords + 1>;

    Fragment encode(std::u16string_view text);
    // `text` gives the text of one catalog number.
    template <class Text>
    FragmentTable encodeRanges(const std::vector<CatalogRange>& ranges, Text text,
                               std::size_t& longest);
    // Copies `fragment` by one copy of `Width` bytes, the width its kind of text fits in.
    template <std::size_t Width>
    char* put(char* out, const Fragment& fragment) const;
    // The name of `pick` from `out` on; nullptr when a part of it is refused.
    char* putName(const LeaderPick& pick, char* out, char32_t* unrepresentable) const;
    char* putTraitLines(const LeaderPick& pick, char* out, char32_t* unrepresentable) const;

    CodePageEncoder encoder_;
    std::string bytes_;  // every fragment, one after another
    Fragment empty_;
    Fragment defaultName_;
    Fragment blank_;
    FragmentTable names_;
    FragmentTable traitLines_;
    std::array<TypeFragments, constant_runs::kCount> constantRuns_;
    std::size_t mostBytes_ = 0;
};

// A run's AppendEntries: each slot's pick, from `pickFor(slot, random)`, assembled.
template <class PickFor>
AppendEntries assembledEntries(const EntryAssembler& assembler, PickFor pickFor) {
    return [&assembler, pickFor](const LeaderSlot& first, std::int64_t count, RandomSource& random,
                                 EntryBytes& out, char32_t* unrepresentable) -> std::int64_t {
        for (std::int64_t i = 0; i < count; ++i) {
            const LeaderPick pick = pickFor(slotAfter(first, i), random);
            const char* end =
                assembler.write(pick, out.room(assembler.mostBytes()), unrepresentable);
            if (!end) return i;
            out.wroteTo(end);
        }
        return count;
    };
}

}  // namespace leadercore
