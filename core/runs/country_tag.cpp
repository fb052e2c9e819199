/*
 * Trims a typed country tag, judges whether the result can stand bare in the leaders file, and
 * matches tags against the catalog's texts and lists of further tags. checkTagForRun trims before
 * it looks for an offending character, so plain spaces at the ends are forgiven while one in the
 * middle is refused. The lookups and the spelling distance fold case through upperCase, one UTF-16
 * unit at a time, and leave trimming to their caller.
 */
#include "runs/country_tag.h"

#include <algorithm>

#include "records/leader_text.h"
#include "records/utf.h"

namespace leadercore {

namespace {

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
    // The range test must come before the cast, which keeps only the low 16 bits: U+1007B would
    // otherwise turn into 0x7B and be taken for a brace.
    return control || blank ||
           (c <= 0xFFFF &&
            kSyntaxCharacters.find(static_cast<char16_t>(c)) != std::u16string_view::npos);
}

}  // namespace

char32_t scriptCharacterInTag(std::u16string_view trimmedTag) {
    for (std::size_t i = 0; i < trimmedTag.size(); ++i)
        if (const char32_t c = codePointAt(trimmedTag, i); breaksScript(c)) return c;
    return 0;
}

std::u16string trimCountryTag(std::u16string_view tag) {
    const std::size_t first = tag.find_first_not_of(kTagTrimCharacters);
    // A tag made up of trim characters alone, or an empty one, comes back empty. Past this point
    // one character is sure to stay, so the search from the end cannot fail.
    if (first == std::u16string_view::npos) return {};
    const std::size_t last = tag.find_last_not_of(kTagTrimCharacters);
    // For "--GER! " first is 2 and last is 4, which keeps 3 characters, "GER". Trim characters
    // between kept ones stay, as in "G-R".
    return std::u16string(tag.substr(first, last - first + 1));
}

CheckedTag checkTagForRun(std::u16string_view typedTag) {
    CheckedTag checked{trimCountryTag(typedTag), TagVerdict::Writable, 0};
    // Emptiness is tested first because the character search finds nothing in an empty tag, which
    // would then pass as Writable.
    if (checked.tag.empty()) {
        checked.verdict = TagVerdict::Empty;
    } else if (const char32_t c = scriptCharacterInTag(checked.tag); c != 0) {
        checked.verdict = TagVerdict::WritesScript;
        checked.character = c;
    }
    return checked;
}

bool isListedCountryTag(const std::vector<std::u16string>& tags, std::u16string_view tag) {
    return std::any_of(tags.begin(), tags.end(), [tag](const std::u16string& known) {
        return sameTagIgnoringCase(known, tag);
    });
}

namespace {

// Letters changed, added or removed to make `a` into `b`, without regard to case.
std::size_t spellingDistance(std::u16string_view a, std::u16string_view b) {
    // One row of the edit-distance table is enough: before round i, row[j] holds the distance from
    // the first i - 1 units of `a` to the first j of `b`. For "GER" and "GBR" the row goes from 0
    // 1 2 3 to 1 0 1 2, then 2 1 1 2, then 3 2 2 1, and the answer is 1.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old value is saved before it is overwritten, since the next column needs it as
            // its diagonal.
            const std::size_t above = row[j];
            const bool same = upperCase(a[i - 1]) == upperCase(b[j - 1]);
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

std::vector<std::u16string> closestCountryTags(const StringCatalog& catalog,
                                               std::u16string_view tag, std::uint16_t first,
                                               std::uint16_t last,
                                               const std::vector<std::u16string>& more,
                                               std::size_t most) {
    std::vector<std::pair<std::size_t, std::u16string>> known;
    const auto consider = [&](std::u16string_view candidate) {
        // A tag met again in another case is dropped, so the first spelling seen is the one
        // returned and a duplicate takes no place among the `most`.
        for (const auto& [distance, seen] : known)
            if (sameTagIgnoringCase(seen, candidate)) return;
        known.emplace_back(spellingDistance(tag, candidate), std::u16string(candidate));
    };
    // The counter is wider than the 16-bit bounds, so a `last` of 65535 still ends the loop.
    for (std::uint32_t n = first; n <= last; ++n)
        if (const std::u16string_view* text = catalog.find(static_cast<std::uint16_t>(n)))
            consider(*text);
    for (const std::u16string& candidate : more) consider(candidate);
    // Equal distances keep the catalog's order, then the folders'.
    std::stable_sort(known.begin(), known.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::u16string> closest;
    for (std::size_t i = 0; i < known.size() && i < most; ++i) closest.push_back(known[i].second);
    return closest;
}

bool isKnownCountryTag(const StringCatalog& catalog, std::u16string_view tag, std::uint16_t first,
                       std::uint16_t last) {
    for (std::uint32_t n = first; n <= last; ++n)
        if (const std::u16string_view* known = catalog.find(static_cast<std::uint16_t>(n)))
            if (sameTagIgnoringCase(*known, tag)) return true;
    return false;
}

}  // namespace leadercore
