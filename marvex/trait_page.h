#pragma once
// Page 4, "特质": old guard, FTM limits, the most traits a leader gets and their spread.
#include "runs/generation_settings.h"
#include "settings_page.h"

namespace marvex {

class CTab4 final : public SettingsPage {
  public:
    explicit CTab4(const dialogkit::Services& services) : SettingsPage(services, 4) {}
    void gather(leadercore::GenerationSettings& settings) const;
    void show(const leadercore::GenerationSettings& settings);

  protected:
    bool onInitDialog() override;
    void doDataExchange(dialogkit::DataExchange& exchange) override;

  private:
    std::int32_t shownCount_ = 0;
};

}  // namespace marvex
