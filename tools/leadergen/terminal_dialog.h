#pragma once
// The run's main dialog on a terminal: status texts and warnings go to standard error,
// the progress bar too when asked for.
#include <cstdint>
#include <iosfwd>
#include <string>

#include "main_dialog_ops.h"
#include "progress_redraw.h"

namespace leadergen {

class TerminalDialog final : private leadercore::ValueExchange,
                             private leadercore::SettingsPages,
                             private leadercore::WarningPrompter,
                             private leadercore::HideableProgressView {
  public:
    TerminalDialog(leadercore::GenerationSettings settings, std::ostream& err, bool progressBar)
        : settings_(std::move(settings)), err_(err), progressBar_(progressBar) {}

    leadercore::MainDialogOps ops() { return {settings_, output_, *this, *this, *this, *this}; }
    const std::u16string& outputText() const { return output_; }

    // Preview prints the pane itself, not as a status line.
    void setEchoLoads(bool echo) { echoLoads_ = echo; }
    // Says what the last load put in the pane, unless that was just said: a refused
    // preview names its check once, however the run reported it.
    void showLastLoad() { show(lastLoad_); }

  private:
    bool readAll() override { return true; }  // the command line has no controls to read
    void writeAll() override;
    bool gatherSettings() override { return true; }
    void showCountryPage() override {}
    void warning(std::u16string_view text) override;
    void setProgressShown(bool shown) override;
    void setProgressRange(std::int32_t lowest, std::int32_t highest) override;
    void setProgressPosition(std::int32_t position) override;

    void show(std::u16string_view text);
    void endProgressLine();

    leadercore::GenerationSettings settings_;
    std::u16string output_;
    std::u16string lastShown_;
    std::u16string lastLoad_;
    std::ostream& err_;
    bool progressBar_;
    bool echoLoads_ = true;
    bool barDrawn_ = false;
    leadercore::ProgressRedraw redraw_;  // lengths in percent
};

}  // namespace leadergen
