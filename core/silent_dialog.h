#pragma once
// A main dialog with nothing to show: it holds the settings and the output text and lets
// everything else pass. For runs measured or driven without a window.
#include "main_dialog_ops.h"

namespace leadercore {

class SilentDialog final : public MainDialogOps {
  public:
    explicit SilentDialog(GenerationSettings settings) : settings_(std::move(settings)) {}
    GenerationSettings& settings() override { return settings_; }
    std::u16string& outputText() override { return output_; }
    void load() override {}
    bool save() override { return true; }
    bool gatherSettings() override { return true; }
    void showPage(int) override {}
    void warningBox(std::u16string_view) override {}
    void showProgress() override {}
    void hideProgress() override {}
    void setProgressRange(std::int32_t, std::int32_t) override {}
    void setProgressPosition(std::int32_t) override {}

  private:
    GenerationSettings settings_;
    std::u16string output_;
};

}  // namespace leadercore
