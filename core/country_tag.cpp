/*
 * Trims country tags and looks them up, ignoring case, in a numbered range of a string catalog.
 */
#include "country_tag.h"

#include "leader_text.h"

namespace leadercore {

namespace {

bool sameTagIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperCase(a[i]) != upperCase(b[i])) return false;
    return true;
}

}  // namespace

std::u16string trimCountryTag(std::u16string_view tag) {
    const std::size_t first = tag.find_first_not_of(kTagTrimCharacters);
    if (first == std::u16string_view::npos) return {};
    // The earlier check found a character to keep, so this search finds one too.
    const std::size_t last = tag.find_last_not_of(kTagTrimCharacters);
    return std::u16string(tag.substr(first, last - first + 1));
}

// The range includes both ends, and numbers without a string are skipped. The tag is compared as
// given, so trim it first.
bool isKnownCountryTag(const StringCatalog& catalog, std::u16string_view tag, std::uint16_t first,
                       std::uint16_t last) {
    // The counter is wider than the numbers: with `last` at 0xFFFF, a 16-bit one would wrap to 0
    // and never end the loop.
    for (std::uint32_t n = first; n <= last; ++n)
        if (const std::u16string_view* known = catalog.find(static_cast<std::uint16_t>(n)))
            if (sameTagIgnoringCase(*known, tag)) return true;
    return false;
}

}  // namespace leadercore
