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
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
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

// Writes the bytes of one code page. The first character the code page cannot hold stops
// the sink; the caller asks failed() after each leader.
class EncodedTextSink : public NumberFormatting<EncodedTextSink> {
public:
    EncodedTextSink(std::string& out, CodePageEncoder& encoder) : out_(out), encoder_(encoder) {}
    void ascii(std::string_view s) { out_.append(s); }
    void text(std::u16string_view s) {
        if (!failed_) failed_ = !encoder_.append(s, out_, &unrepresentable_);
    }
    void upperText(std::u16string_view s);
    bool failed() const { return failed_; }
    char16_t unrepresentable() const { return unrepresentable_; }

private:
    std::string& out_;
    CodePageEncoder& encoder_;
    bool failed_ = false;
    char16_t unrepresentable_ = 0;
};

std::u16string entryText(const LeaderRecord& record);
// Appends the preview form to a text the caller has emptied beforehand.
void appendPreviewText(const LeaderRecord& record, std::u16string& out);

}  // namespace leadercore
