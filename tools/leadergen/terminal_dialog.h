#pragma once
// The run's main dialog on a terminal: status texts and warnings go to standard error,
// the progress bar too when asked for.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "main_dialog_ops.h"

namespace leadergen {

class TerminalDialog final : public leadercore::MainDialogOps {
  public:
    TerminalDialog(leadercore::GenerationSettings settings, std::ostream& err, bool progressBar)
        : settings_(std::move(settings)), err_(err), progressBar_(progressBar) {}

    leadercore::GenerationSettings& settings() override { return settings_; }
    std::u16string& outputText() override { return output_; }
    void load() override;
    bool save() override { return true; }  // the command line has no controls to read
    bool gatherSettings() override { return true; }
    void showPage(int) override {}
    void warningBox(std::u16string_view text) override;
    void showProgress() override {}
    void hideProgress() override;
    void setProgressRange(std::int32_t lowest, std::int32_t highest) override;
    void setProgressPosition(std::int32_t position) override;

    // Preview prints the pane itself, not as a status line.
    void setEchoLoads(bool echo) { echoLoads_ = echo; }
    // The text last shown to the user, for the English explanation of a refusal.
    const std::u16string& lastShown() const { return lastShown_; }

  private:
    void show(std::u16string_view text);

    leadercore::GenerationSettings settings_;
    std::u16string output_;
    std::u16string lastShown_;
    std::ostream& err_;
    bool progressBar_;
    bool echoLoads_ = true;
    bool barDrawn_ = false;
    std::int32_t lowest_ = 0;
    std::int32_t highest_ = 0;
    int drawnPercent_ = -1;
};

}  // namespace leadergen
