/*
 * Moves the country page's two controls to and from the run settings, and lets the main dialog
 * fill in a tag with the box ticked.
 */
#include "country_page.h"

#include "marvex_ids.h"

namespace marvex {

void CTab2::gather(leadercore::GenerationSettings& settings) const {
    // Only state 1 counts as ticked; a third, undetermined state would be stored as 0.
    settings.allowCustomCountry = surface().checkState(ids::kAllowCustomCountry) == 1 ? 1 : 0;
    settings.countryTag = surface().text(ids::kCountryTag);
}

void CTab2::show(const leadercore::GenerationSettings& settings) {
    surface().setText(ids::kCountryTag, settings.countryTag);
    surface().setCheckState(ids::kAllowCustomCountry, settings.allowCustomCountry != 0 ? 1 : 0);
}

void CTab2::preset(std::u16string_view tag) {
    surface().setText(ids::kCountryTag, tag);
    surface().setCheckState(ids::kAllowCustomCountry, 1);
}

}  // namespace marvex
