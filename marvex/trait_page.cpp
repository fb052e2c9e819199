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

void CTab4::show(const leadercore::GenerationSettings& settings) {
    auto& s = surface();
    s.setCheckState(ids::kNoOldGuard, settings.noOldGuard != 0 ? 1 : 0);
    s.setCheckState(ids::kFtmCompatible, settings.ftmCompatible != 0 ? 1 : 0);
    s.setPosition(ids::kTraitSlider, settings.maxTraitCount);
    shownCount_ = settings.maxTraitCount;
    updateData(false);
    s.setCheckState(ids::kDistributionUniform,
                    settings.traitDistribution == leadercore::kTraitsUniform ? 1 : 0);
    s.setCheckState(ids::kDistributionNormal,
                    settings.traitDistribution == leadercore::kTraitsNormal ? 1 : 0);
    s.setCheckState(ids::kDistributionNone,
                    settings.traitDistribution == leadercore::kTraitsNone ? 1 : 0);
}

}  // namespace marvex
