/*
 * Shows the trait slider's position in an edit box and copies the page's choices into the
 * generation settings. A paint of the slider refreshes shownCount_ and then the edit box; gather
 * reads the controls themselves, so the count it stores comes from the slider and not from that
 * box.
 */
#include "trait_page.h"

#include "marvex_ids.h"

namespace marvex {

bool CTab4::onInitDialog() {
    // No load here: edit 1075 stays empty until the slider first paints.
    auto& s = surface();
    s.setRange(ids::kTraitSlider, ids::kTraitsLowest, ids::kTraitsHighest);
    s.setPosition(ids::kTraitSlider, ids::kTraitsStart);
    s.on(ids::kTraitSlider, dialogkit::Event::SliderPainted, [this] {
        shownCount_ = surface().position(ids::kTraitSlider);
        updateData(false);
    });
    return true;
}

void CTab4::doDataExchange(dialogkit::DataExchange& dx) {
    dx.integer(ids::kTraitCountShown, shownCount_);
}

void CTab4::gather(leadercore::GenerationSettings& settings) const {
    const auto& s = surface();
    settings.noOldGuard = s.checkState(ids::kNoOldGuard);
    settings.ftmCompatible = s.checkState(ids::kFtmCompatible);
    settings.customTraitGroup = s.checkState(ids::kCustomTraitGroup);
    settings.maxTraitCount = s.position(ids::kTraitSlider);
    // The first checked choice wins; with none checked, traitDistribution keeps the value the
    // caller passed in.
    if (s.checkState(ids::kDistributionUniform) == 1) {
        settings.traitDistribution = leadercore::kTraitsUniform;
    } else if (s.checkState(ids::kDistributionNormal) == 1) {
        settings.traitDistribution = leadercore::kTraitsNormal;
    } else if (s.checkState(ids::kDistributionNone) == 1) {
        settings.traitDistribution = leadercore::kTraitsNone;
    }
}

}  // namespace marvex
