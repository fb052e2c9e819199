/*
 * Builds a one-entry catalog on the first call and returns that same object afterwards, leaving
 * kMissingEntry undefined.
 */
#include <array>

#include "sample_dialog.h"

namespace sample {

const leadercore::StringCatalog& catalog() {
    static constexpr std::array<leadercore::CatalogEntry, 1> kEntries{{
        {kCheckCaptionEntry, u"姓"},
    }};
    static const leadercore::StringCatalog kCatalog(kEntries);
    return kCatalog;
}

}  // namespace sample
