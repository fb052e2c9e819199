#pragma once
// The record formatter: the two text forms of a record, the entry written to Leaders.txt
// and the preview shown in the output pane, by a walk of the entry's description
// (entry_description.h). It serves the preview and the tests; a run assembles the same
// entries from bytes encoded once (entry_assembler.h), by a walk of the same description.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "code_pages/code_page.h"
#include "records/entry_description.h"
#include "records/leader_record.h"

namespace leadercore {

enum class LeaderTextForm { Entry, Preview };

// Country tags are upper-cased as written: ASCII and Latin-1 letters.
char16_t upperCase(char16_t c);

template <class Sink>
void writeLeaderText(const LeaderRecord& r, LeaderTextForm form, Sink& out) {
    walkLeaderEntry([&](auto index) {
        constexpr EntryPiece piece = kLeaderEntry[decltype(index)::value];
        if constexpr (piece.kind == EntryPieceKind::Text) {
            out.ascii(form == LeaderTextForm::Entry ? piece.entry : piece.preview);
        } else if constexpr (piece.kind == EntryPieceKind::Number) {
            out.number(r.*piece.recordNumber);
        } else if constexpr (piece.kind == EntryPieceKind::Fixed2) {
            out.fixed2(r.*piece.recordFixed2);
        } else if constexpr (piece.kind == EntryPieceKind::Name) {
            out.text(r.name);
        } else if constexpr (piece.kind == EntryPieceKind::Country) {
            out.upperText(r.country);
        } else if constexpr (piece.kind == EntryPieceKind::TypeWord) {
            out.text(r.type);
        } else {
            static_assert(piece.kind == EntryPieceKind::TraitLines);
            for (std::u16string_view trait : r.traits) {
                out.ascii(piece.entry);
                out.text(trait);
                out.ascii(piece.afterEach);
            }
        }
        return true;
    });
}

// "%.2f" with a full stop as decimal point, into a buffer of kFixed2Room characters.
inline constexpr std::size_t kFixed2Room = 330;  // the widest double in fixed notation
inline char* formatFixed2(double value, char* out) {
    return std::to_chars(out, out + kFixed2Room, value, std::chars_format::fixed, 2).ptr;
}

// Numbers of both sinks, always with a full stop as decimal point.
template <class Derived>
class NumberFormatting {
  public:
    void number(std::int32_t value) {
        char buffer[16];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        self().ascii({buffer, static_cast<std::size_t>(result.ptr - buffer)});
    }
    void fixed2(double value) {
        char buffer[kFixed2Room];
        self().ascii({buffer, static_cast<std::size_t>(formatFixed2(value, buffer) - buffer)});
    }

  private:
    Derived& self() { return static_cast<Derived&>(*this); }
};

// Collects the text as UTF-16 (preview, tests).
class Utf16TextSink : public NumberFormatting<Utf16TextSink> {
  public:
    explicit Utf16TextSink(std::u16string& out) : out_(out) {}
    void ascii(std::string_view s) { out_.append(s.begin(), s.end()); }
    void text(std::u16string_view s) { out_.append(s); }
    void upperText(std::u16string_view s) {
        for (char16_t c : s) out_.push_back(upperCase(c));
    }

  private:
    std::u16string& out_;
};

std::u16string entryText(const LeaderRecord& record);
// Appends the entry form in the encoder's code page. On a character the code page cannot
// hold, returns false with that character and leaves `out` as it was.
bool appendEncodedEntry(const LeaderRecord& record, CodePageEncoder& encoder, std::string& out,
                        char32_t* unrepresentable);
// Appends the preview form to a text the caller has emptied beforehand.
void appendPreviewText(const LeaderRecord& record, std::u16string& out);

}  // namespace leadercore
