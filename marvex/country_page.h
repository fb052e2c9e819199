#pragma once
// Page 2, "国家": the country tag and whether it must be one of the game's tags.
#include <string_view>

#include "runs/generation_settings.h"
#include "settings_page.h"

namespace marvex {

class CTab2 final : public SettingsPage {
  public:
    explicit CTab2(const dialogkit::Services& services) : SettingsPage(services, 2) {}
    void gather(leadercore::GenerationSettings& settings) const;
    void show(const leadercore::GenerationSettings& settings);
    // The main dialog's preset: a tag and the self-made-country box.
    void preset(std::u16string_view tag);
};

}  // namespace marvex
