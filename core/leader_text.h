#pragma once
// The two text forms of a leader: the entry written to Leaders.txt and the preview shown
// in the output pane. One formatter serves both the UTF-16 text and the encoded bytes, so
// the forms cannot drift apart.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "code_page.h"
#include "leader_record.h"

namespace leadercore {

enum class LeaderTextForm { Entry, Preview };

// Country tags are upper-cased as written: ASCII and Latin-1 letters.
char16_t upperCase(char16_t c);

template <class Sink>
void writeLeaderText(const LeaderRecord& r, LeaderTextForm form, Sink& out) {
    out.number(r.id);
    out.ascii(" = {\r\n\tname = \"");
    out.text(r.name);
    out.ascii("\"\r\n\tcountry = ");
    out.upperText(r.country);
    out.ascii("\r\n\ttype = ");
    out.text(r.type);
    out.ascii("\r\n\tskill = ");
    out.number(r.skill);
    out.ascii("\r\n\tmax_skill = ");
    out.number(r.max_skill);
    out.ascii("\r\n\tloyalty = ");
    out.fixed2(r.loyalty);
    out.ascii("\r\n\tpicture = L");
    out.number(r.picture);
    out.ascii("\r\n");
    for (std::u16string_view trait : r.traits) {
        out.ascii("\tadd_trait = ");
        out.text(trait);
        out.ascii("\r\n");
    }
    // Mod files written earlier carry a blank before the date and diff tools compare them
    // byte for byte, so the entry keeps it; the pane never showed it.
    if (form == LeaderTextForm::Entry)
        out.ascii("\thistory = {\r\n\t\t 1936.1.1 = { rank = 1 }\r\n\t}\r\n}\r\n");
    else
        out.ascii("\thistory = {\r\n\t\t1936.1.1 = { rank = 1 }\r\n\t}\r\n");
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
        char buffer[330];  // the widest double in fixed notation with two decimals
        auto result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
        self().ascii({buffer, static_cast<std::size_t>(result.ptr - buffer)});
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
