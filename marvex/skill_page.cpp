#include "skill_page.h"

#include <string>

#include "marvex_ids.h"
#include "records/catalog_numbers.h"

namespace marvex {

using dialogkit::Event;

bool CTab3::onInitDialog() {
    SettingsPage::onInitDialog();
    auto& s = surface();
    s.setRange(ids::kSkillSlider, ids::kSkillLowest, ids::kSkillHighest);
    sliderValue_ = ids::kSkillStart;
    editValue_ = ids::kSkillStart;
    updateData(false);
    s.on(ids::kSkillSlider, Event::SliderPainted, [this] { onSliderPainted(); });
    s.on(ids::kSkillEdit, Event::TextChanged, [this] { onEditChanged(); });
    return true;
}

void CTab3::doDataExchange(dialogkit::DataExchange& dx) {
    dx.sliderPosition(ids::kSkillSlider, sliderValue_);
    dx.integer(ids::kSkillEdit, editValue_);
}

// The slider's paint follows every move of its thumb: the edit box shows its position. A
// typed number outside the range left the thumb at an end; this writes that end back.
void CTab3::onSliderPainted() {
    updateData(true);
    editValue_ = sliderValue_;
    updateData(false);
}

// A failed save (no whole number) kept the old edit value; the load puts it back.
void CTab3::onEditChanged() {
    updateData(true);
    sliderValue_ = editValue_;
    updateData(false);
}

void CTab3::gather(leadercore::GenerationSettings& settings) {
    settings.skillBeforeName = surface().checkState(ids::kSkillBeforeName) == 1 ? 1 : 0;
    if (editValue_ != sliderValue_) {
        std::u16string warning;
        catalog().lookup(catalog::full::kMsgSkillEditSliderMismatch, warning);
        services().prompter.warning(warning);
    }
    settings.skillCeiling = editValue_;
}

void CTab3::show(const leadercore::GenerationSettings& settings) {
    surface().setCheckState(ids::kSkillBeforeName, settings.skillBeforeName != 0 ? 1 : 0);
    editValue_ = settings.skillCeiling;
    sliderValue_ = settings.skillCeiling;
    updateData(false);
}

}  // namespace marvex
