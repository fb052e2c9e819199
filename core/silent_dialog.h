#pragma once
// A main dialog with nothing to show: it holds the settings and the output text and lets
// everything else pass. For runs measured or driven without a window.
#include "main_dialog_ops.h"

namespace leadercore {

class SilentDialog final : private ValueExchange,
                           private SettingsPages,
                           private WarningPrompter,
                           private HideableProgressView {
  public:
    explicit SilentDialog(GenerationSettings settings) : settings_(std::move(settings)) {}
    MainDialogOps ops() { return {settings_, output_, *this, *this, *this, *this}; }
    GenerationSettings& settings() { return settings_; }

  private:
    bool readAll() override { return true; }
    void writeAll() override {}
    bool gatherSettings() override { return true; }
    void showCountryPage() override {}
    void warning(std::u16string_view) override {}
    void setProgressShown(bool) override {}
    void setProgressRange(std::int32_t, std::int32_t) override {}
    void setProgressPosition(std::int32_t) override {}

    GenerationSettings settings_;
    std::u16string output_;
};

}  // namespace leadercore
