#pragma once
// The two text forms of a leader: the entry written to Leaders.txt and the preview shown
// in the output pane. One formatter serves both the UTF-16 text and the encoded bytes, so
// the forms cannot drift apart.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "code_page.h"
#include "entry_bytes.h"
#include "leader_record.h"

namespace leadercore {

enum class LeaderTextForm { Entry, Preview };

// Country tags are upper-cased as written: ASCII and Latin-1 letters.
char16_t upperCase(char16_t c);

// The fixed parts of both forms, in the order they are written; entry_assembler.h
// writes the same parts.
namespace leader_text {
inline constexpr std::string_view kAfterId = " = {\r\n\tname = \"";
inline constexpr std::string_view kAfterName = "\"\r\n\tcountry = ";
inline constexpr std::string_view kAfterCountry = "\r\n\ttype = ";
inline constexpr std::string_view kAfterType = "\r\n\tskill = ";
inline constexpr std::string_view kAfterSkill = "\r\n\tmax_skill = ";
inline constexpr std::string_view kAfterMaxSkill = "\r\n\tloyalty = ";
inline constexpr std::string_view kAfterLoyalty = "\r\n\tpicture = L";
inline constexpr std::string_view kAfterPicture = "\r\n";
inline constexpr std::string_view kBeforeTrait = "\tadd_trait = ";
inline constexpr std::string_view kAfterTrait = "\r\n";
// Mod files written earlier carry a blank before the date and diff tools compare them
// byte for byte, so the entry keeps it; the pane never showed it.
inline constexpr std::string_view kEntryHistory =
    "\thistory = {\r\n\t\t 1936.1.1 = { rank = 1 }\r\n\t}\r\n}\r\n";
inline constexpr std::string_view kPreviewHistory =
    "\thistory = {\r\n\t\t1936.1.1 = { rank = 1 }\r\n\t}\r\n";
}  // namespace leader_text

template <class Sink>
void writeLeaderText(const LeaderRecord& r, LeaderTextForm form, Sink& out) {
    using namespace leader_text;
    out.number(r.id);
    out.ascii(kAfterId);
    out.text(r.name);
    out.ascii(kAfterName);
    out.upperText(r.country);
    out.ascii(kAfterCountry);
    out.text(r.type);
    out.ascii(kAfterType);
    out.number(r.skill);
    out.ascii(kAfterSkill);
    out.number(r.max_skill);
    out.ascii(kAfterMaxSkill);
    out.fixed2(r.loyalty);
    out.ascii(kAfterLoyalty);
    out.number(r.picture);
    out.ascii(kAfterPicture);
    for (std::u16string_view trait : r.traits) {
        out.ascii(kBeforeTrait);
        out.text(trait);
        out.ascii(kAfterTrait);
    }
    out.ascii(form == LeaderTextForm::Entry ? kEntryHistory : kPreviewHistory);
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
bool appendEncodedEntry(const LeaderRecord& record, CodePageEncoder& encoder, EntryBytes& out,
                        char32_t* unrepresentable);
// Appends the preview form to a text the caller has emptied beforehand.
void appendPreviewText(const LeaderRecord& record, std::u16string& out);

}  // namespace leadercore
