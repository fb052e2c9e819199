#pragma once
// Page 5, "头像": generated portrait numbers (optionally one for all) or an existing set.
#include "runs/generation_settings.h"
#include "settings_page.h"

namespace marvex {

class CTab5 final : public SettingsPage {
  public:
    explicit CTab5(const dialogkit::Services& services) : SettingsPage(services, 5) {}
    // False when neither portrait option is on; the snapshot then keeps its portrait fields.
    bool gather(leadercore::GenerationSettings& settings);
    void show(const leadercore::GenerationSettings& settings);

  protected:
    bool onInitDialog() override;
    void doDataExchange(dialogkit::DataExchange& exchange) override;

  private:
    void choose(int on, int off);

    std::int32_t portraitNumber_ = leadercore::kFirstLeaderId;
    std::int32_t samePortrait_ = 0;
};

}  // namespace marvex
