#pragma once
// The one description of a leader's entry: its fixed text and its fields, in the order they
// are written. The record formatter (leader_text.h) and the run's entry assembler
// (entry_assembler.h) both walk it at compile time, so a field added here reaches the
// preview, the entry and the bytes of a run at once, and the walks cost no more than
// hand-written code would.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

#include "records/leader_pick.h"
#include "records/leader_record.h"

namespace leadercore {

enum class EntryPieceKind : std::uint8_t {
    Text,        // fixed text, which the preview may give otherwise
    Number,      // "%d" of an integer that the record and the pick both hold
    Fixed2,      // "%.2f" of a record's value that every leader keeps at its default
    Name,        // the display name, unchanged
    Country,     // the country tag, upper-cased, the same for every leader of a run
    TypeWord,    // the type word of the leader's type
    TraitLines,  // one line per trait key, in list order: `entry`, the key, `afterEach`
};

struct EntryPiece {
    EntryPieceKind kind;
    std::string_view entry = {};      // Text: in the entry form; TraitLines: before each key
    std::string_view preview = {};    // Text: in the preview form
    std::string_view afterEach = {};  // TraitLines: after each key
    std::int32_t LeaderRecord::*recordNumber = nullptr;  // Number
    std::int32_t LeaderPick::*pickNumber = nullptr;      // Number
    double LeaderRecord::*recordFixed2 = nullptr;        // Fixed2
};

namespace entry_pieces {
constexpr EntryPiece text(std::string_view both) {
    return {EntryPieceKind::Text, both, both};
}
constexpr EntryPiece formText(std::string_view entry, std::string_view preview) {
    return {EntryPieceKind::Text, entry, preview};
}
constexpr EntryPiece number(std::int32_t LeaderRecord::*record, std::int32_t LeaderPick::*pick) {
    return {EntryPieceKind::Number, {}, {}, {}, record, pick};
}
constexpr EntryPiece fixed2(double LeaderRecord::*record) {
    return {EntryPieceKind::Fixed2, {}, {}, {}, nullptr, nullptr, record};
}
constexpr EntryPiece field(EntryPieceKind kind) {
    return {kind};
}
constexpr EntryPiece traitLines(std::string_view before, std::string_view after) {
    return {EntryPieceKind::TraitLines, before, {}, after};
}
}  // namespace entry_pieces

// The keys are the game's own, in lower case; the entry's key is the bare ID. The history
// is fixed text carrying the only rank and date a leader ever has.
inline constexpr EntryPiece kLeaderEntry[] = {
    entry_pieces::number(&LeaderRecord::id, &LeaderPick::id),
    entry_pieces::text(" = {\r\n\tname = \""),
    entry_pieces::field(EntryPieceKind::Name),
    entry_pieces::text("\"\r\n\tcountry = "),
    entry_pieces::field(EntryPieceKind::Country),
    entry_pieces::text("\r\n\ttype = "),
    entry_pieces::field(EntryPieceKind::TypeWord),
    entry_pieces::text("\r\n\tskill = "),
    entry_pieces::number(&LeaderRecord::skill, &LeaderPick::skill),
    entry_pieces::text("\r\n\tmax_skill = "),
    entry_pieces::number(&LeaderRecord::max_skill, &LeaderPick::maxSkill),
    entry_pieces::text("\r\n\tloyalty = "),
    entry_pieces::fixed2(&LeaderRecord::loyalty),
    entry_pieces::text("\r\n\tpicture = L"),
    entry_pieces::number(&LeaderRecord::picture, &LeaderPick::picture),
    entry_pieces::text("\r\n"),
    entry_pieces::traitLines("\tadd_trait = ", "\r\n"),
    entry_pieces::text("\thistory = {\r\n"),
    // Mod files written earlier carry a blank before the date and diff tools compare them
    // byte for byte, so the entry keeps it; the pane never showed it.
    entry_pieces::formText("\t\t 1936.1.1 = { rank = 1 }\r\n", "\t\t1936.1.1 = { rank = 1 }\r\n"),
    entry_pieces::text("\t}\r\n"),
    // The preview ends with the history block.
    entry_pieces::formText("}\r\n", ""),
};
inline constexpr std::size_t kLeaderEntryPieces = std::size(kLeaderEntry);

// Calls `visit` with std::integral_constant<std::size_t, I> for each piece I in order, as
// long as it returns true; true when every call did. Each call is its own instance, so a
// visitor reads its piece as a constant (`kLeaderEntry[decltype(index)::value]`) and the
// compiler sees straight-line code.
template <class Visit>
constexpr bool walkLeaderEntry(Visit&& visit) {
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return (visit(std::integral_constant<std::size_t, I>{}) && ...);
    }
    (std::make_index_sequence<kLeaderEntryPieces>{});
}

}  // namespace leadercore
