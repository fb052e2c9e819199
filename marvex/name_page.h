#pragma once
// Page 1, "名字": the name style and which parts of a name a leader gets.
#include "runs/generation_settings.h"
#include "settings_page.h"

namespace marvex {

class CTab1 final : public SettingsPage {
  public:
    explicit CTab1(const dialogkit::Services& services) : SettingsPage(services, 1) {}
    void gather(leadercore::GenerationSettings& settings);
    // The page's controls set to `settings`, as a user would set them.
    void show(const leadercore::GenerationSettings& settings);

  protected:
    bool onInitDialog() override;
    void onLanguageChanged() override;

  private:
    void fillStyleList();
    void onStyleChanged();
    // The clicked box has already changed; it is checked again if the other one is clear.
    void keepOneNamePart(int clicked, int other);
};

}  // namespace marvex
