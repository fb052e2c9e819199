#include "records/leader_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "records/utf.h"

namespace leadercore {

char16_t upperCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    // Latin-1 lower-case letters sit 0x20 above their capitals, except the division sign
    // and y with diaeresis, whose capital lies outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    return c;
}

namespace {

// Writes through a raw pointer into room reserved beforehand: a run writes hundreds of
// thousands of entries, and a capacity check per piece would cost more than the copy.
class ReservedByteSink : public NumberFormatting<ReservedByteSink> {
  public:
    ReservedByteSink(char* cursor, CodePageEncoder& encoder) : cursor_(cursor), encoder_(encoder) {}
    void ascii(std::string_view s) {
        std::memcpy(cursor_, s.data(), s.size());
        cursor_ += s.size();
    }
    void text(std::u16string_view s) {
        if (failed_) return;
        char* end = encoder_.encodeInto(s, cursor_, &unrepresentable_);
        if (end)
            cursor_ = end;
        else
            failed_ = true;
    }
    void upperText(std::u16string_view s) {
        char16_t upper[8];
        while (!s.empty() && !failed_) {
            std::size_t n = std::min<std::size_t>(s.size(), std::size(upper));
            // A surrogate pair stays in one piece, so a failure names its code point.
            if (n < s.size() && isHighSurrogate(s[n - 1])) --n;
            for (std::size_t i = 0; i < n; ++i) upper[i] = upperCase(s[i]);
            text({upper, n});
            s.remove_prefix(n);
        }
    }
    char* cursor() const { return cursor_; }
    bool failed() const { return failed_; }
    char32_t unrepresentable() const { return unrepresentable_; }

  private:
    char* cursor_;
    CodePageEncoder& encoder_;
    bool failed_ = false;
    char32_t unrepresentable_ = 0;
};

// The widest 32-bit integer in decimal, with its sign.
constexpr std::size_t kIntegerRoom = 11;
// "%.2f" of a value below 1e15 takes at most 20 characters; only absurd values (or NaN)
// need room for the widest double.
constexpr double kUsualFixedPointBelow = 1e15;
constexpr std::size_t kUsualFixedPointRoom = 24;

std::size_t encodedRoom(std::u16string_view text) {
    return text.size() * CodePageEncoder::kMaxBytesPerUnit;
}

// Room for the entry form of `r`: its fixed text, its numbers and the widest encoding of
// every text.
std::size_t entryBound(const LeaderRecord& r) {
    std::size_t bound = 0;
    walkLeaderEntry([&](auto index) {
        constexpr EntryPiece piece = kLeaderEntry[decltype(index)::value];
        if constexpr (piece.kind == EntryPieceKind::Text) {
            bound += piece.entry.size();
        } else if constexpr (piece.kind == EntryPieceKind::Number) {
            bound += kIntegerRoom;
        } else if constexpr (piece.kind == EntryPieceKind::Fixed2) {
            bound += std::fabs(r.*piece.recordFixed2) < kUsualFixedPointBelow ? kUsualFixedPointRoom
                                                                              : kFixed2Room;
        } else if constexpr (piece.kind == EntryPieceKind::Name) {
            bound += encodedRoom(r.name);
        } else if constexpr (piece.kind == EntryPieceKind::Country) {
            bound += encodedRoom(r.country);
        } else if constexpr (piece.kind == EntryPieceKind::TypeWord) {
            bound += encodedRoom(r.type);
        } else {
            static_assert(piece.kind == EntryPieceKind::TraitLines);
            for (std::u16string_view trait : r.traits)
                bound += piece.entry.size() + encodedRoom(trait) + piece.afterEach.size();
        }
        return true;
    });
    return bound;
}

// Writes the entry from `out` on, with room for entryBound(); the end, or nullptr.
char* writeEncodedEntry(const LeaderRecord& record, CodePageEncoder& encoder, char* out,
                        char32_t* unrepresentable) {
    ReservedByteSink sink(out, encoder);
    writeLeaderText(record, LeaderTextForm::Entry, sink);
    if (sink.failed()) {
        if (unrepresentable) *unrepresentable = sink.unrepresentable();
        return nullptr;
    }
    return sink.cursor();
}

}  // namespace

bool appendEncodedEntry(const LeaderRecord& record, CodePageEncoder& encoder, std::string& out,
                        char32_t* unrepresentable) {
    const std::size_t start = out.size();
    out.resize(start + entryBound(record));
    const char* end = writeEncodedEntry(record, encoder, out.data() + start, unrepresentable);
    out.resize(end ? static_cast<std::size_t>(end - out.data()) : start);
    return end != nullptr;
}

std::u16string entryText(const LeaderRecord& record) {
    std::u16string out;
    Utf16TextSink sink(out);
    writeLeaderText(record, LeaderTextForm::Entry, sink);
    return out;
}

void appendPreviewText(const LeaderRecord& record, std::u16string& out) {
    Utf16TextSink sink(out);
    writeLeaderText(record, LeaderTextForm::Preview, sink);
}

}  // namespace leadercore
