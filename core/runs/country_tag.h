#pragma once
// The country tag as both programs check and write it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/string_catalog.h"

namespace leadercore {

// Characters stripped from both ends of the country tag before a run writes it.
inline constexpr std::u16string_view kTagTrimCharacters = u"!@#$%^&*()_+=- ";

std::u16string trimCountryTag(std::u16string_view tag);

// The first character of a trimmed tag that would let it write script into Leaders.txt,
// where it stands bare after "country = ": a control character (CR, LF, tab, escape...), a
// quote, a brace, '=', '#' or a blank. U+0000 when the tag holds none.
char32_t scriptCharacterInTag(std::u16string_view trimmedTag);

// What Generate makes of the typed tag: the leaders get the trimmed tag, which must still
// be a tag, not empty and with nothing that would write script into the file.
enum class TagVerdict { Writable, Empty, WritesScript };
struct CheckedTag {
    std::u16string tag;  // trimmed
    TagVerdict verdict;
    char32_t character;  // WritesScript: the first character that would, else U+0000
};
CheckedTag checkTagForRun(std::u16string_view typedTag);

// True when `tag`, without regard to letter case, equals one of the catalog's texts from
// `first` to `last`. The tag is compared as typed: a blank around a known tag fails.
bool isKnownCountryTag(const StringCatalog& catalog, std::u16string_view tag, std::uint16_t first,
                       std::uint16_t last);

// True when `tag`, without regard to letter case, is one of `tags`.
bool isListedCountryTag(const std::vector<std::u16string>& tags, std::u16string_view tag);

// The known tags nearest to `tag` in spelling (fewest letters changed, added or removed,
// without regard to case), at most `most` of them: the catalog's texts from `first` to
// `last`, then `more`.
std::vector<std::u16string> closestCountryTags(const StringCatalog& catalog,
                                               std::u16string_view tag, std::uint16_t first,
                                               std::uint16_t last,
                                               const std::vector<std::u16string>& more,
                                               std::size_t most);

}  // namespace leadercore
