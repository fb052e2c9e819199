/*
 * Trims a typed country tag, judges whether it can stand bare in the script, and compares tags
 * with the catalog. checkTagForRun trims first and scans the result, so characters stripped from
 * the ends cannot cause a refusal, while the same characters inside the tag can. isKnownCountryTag
 * does not trim.
 */
#include "country_tag.h"

#include "leader_text.h"
#include "utf.h"

namespace leadercore {

namespace {

// Compares unit by unit, so tags of different length never match.
bool sameTagIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperCase(a[i]) != upperCase(b[i])) return false;
    return true;
}

constexpr std::u16string_view kSyntaxCharacters = u"\"{}=#";
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kLastC1Control = 0x9F;
constexpr char32_t kNoBreakSpace = 0xA0;
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;
constexpr char32_t kIdeographicSpace = 0x3000;

bool breaksScript(char32_t c) {
    const bool control = c < u' ' || (c >= kDelete && c <= kLastC1Control) || c == kLineSeparator ||
                         c == kParagraphSeparator;
    const bool blank = c == u' ' || c == kNoBreakSpace || c == kIdeographicSpace;
    // The range check must come before the cast: cut to 16 bits, U+10022 would turn into 0x22, a
    // quote.
    return control || blank ||
           (c <= 0xFFFF &&
            kSyntaxCharacters.find(static_cast<char16_t>(c)) != std::u16string_view::npos);
}

}  // namespace

char32_t scriptCharacterInTag(std::u16string_view trimmedTag) {
    // The index moves by units, so after a pair its low half is looked at alone; breaksScript
    // accepts surrogates, so that does no harm.
    for (std::size_t i = 0; i < trimmedTag.size(); ++i)
        if (const char32_t c = codePointAt(trimmedTag, i); breaksScript(c)) return c;
    return 0;
}

std::u16string trimCountryTag(std::u16string_view tag) {
    const std::size_t first = tag.find_first_not_of(kTagTrimCharacters);
    // A tag made up only of trim characters becomes empty, which checkTagForRun reports as Empty.
    if (first == std::u16string_view::npos) return {};
    const std::size_t last = tag.find_last_not_of(kTagTrimCharacters);
    return std::u16string(tag.substr(first, last - first + 1));
}

CheckedTag checkTagForRun(std::u16string_view typedTag) {
    CheckedTag checked{trimCountryTag(typedTag), TagVerdict::Writable, 0};
    if (checked.tag.empty()) {
        checked.verdict = TagVerdict::Empty;
    } else if (const char32_t c = scriptCharacterInTag(checked.tag); c != 0) {
        // "#A=B#" is trimmed to "A=B" and ends here with '='.
        checked.verdict = TagVerdict::WritesScript;
        checked.character = c;
    }
    return checked;
}

bool isKnownCountryTag(const StringCatalog& catalog, std::u16string_view tag, std::uint16_t first,
                       std::uint16_t last) {
    // The counter is wider than the numbers, so the loop still ends when last is 65535.
    for (std::uint32_t n = first; n <= last; ++n)
        if (const std::u16string_view* known = catalog.find(static_cast<std::uint16_t>(n)))
            if (sameTagIgnoringCase(*known, tag)) return true;
    return false;
}

}  // namespace leadercore
