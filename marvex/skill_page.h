#pragma once
// Page 3, "技能": the skill ceiling as a slider and an edit box kept in step.
#include "runs/generation_settings.h"
#include "settings_page.h"

namespace marvex {

class CTab3 final : public SettingsPage {
  public:
    explicit CTab3(const dialogkit::Services& services) : SettingsPage(services, 3) {}
    void gather(leadercore::GenerationSettings& settings);
    void show(const leadercore::GenerationSettings& settings);

  protected:
    bool onInitDialog() override;
    void doDataExchange(dialogkit::DataExchange& exchange) override;

  private:
    void onSliderPainted();
    void onEditChanged();

    std::int32_t sliderValue_ = 0;
    std::int32_t editValue_ = 0;
};

}  // namespace marvex
