/*
 * Turns the dialog's raw numbers into the typed request that leaders are drawn from; the style
 * goes through the same index check that the dialog's style handler uses.
 */
#include "compact_request.h"

#include "records/catalog_numbers.h"

namespace kolbrin {

std::optional<leadercore::NameStyle> styleOfListIndex(std::int32_t index) {
    namespace compact = catalog::compact;
    // Tested before the cast, so a negative index ends as no style too.
    if (index < compact::kStyleListOffset || index >= compact::kStyleListCount) return std::nullopt;
    return static_cast<leadercore::NameStyle>(index - compact::kStyleListOffset);
}

CompactRequest compactRequest(const CompactSettings& s) {
    CompactRequest r;
    r.style = styleOfListIndex(s.nameStyle);
    r.surnameOnly = s.surnameOnly == 1;
    r.skillBeforeName = s.skillBeforeName == 1;
    r.ftmCompatible = s.ftmCompatible == 1;
    r.noOldGuard = s.noOldGuard == 1;
    r.samePortrait = s.samePortrait == 1;
    r.pictureBase = s.pictureBase;
    r.skillLevel = s.skillLevel;
    return r;
}

}  // namespace kolbrin
