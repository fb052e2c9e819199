#pragma once
// How a program's main dialog follows a Leaders.txt run, the same in both programs: firstId
// and lastId move with each type, the pane names the type being written and the bar
// stays on the leader just written. Only the bar's manner differs between the two.
#include <cstdint>
#include <string>

#include "runs/leaders_file_writer.h"
#include "runview/run_ports.h"
#include "runview/run_texts.h"

namespace runview {

// The dialog's values a run moves, and its exchange, which shows them.
struct RunPane {
    std::int32_t& firstId;
    std::int32_t& lastId;
    std::u16string& outputText;
    ValueExchange& exchange;
};

class DialogRunProgress final : public leadercore::LeadersRunProgress {
  public:
    // The full generator's bar: shown for each type and hidden after it; an empty range
    // leaves it as the previous type left it.
    DialogRunProgress(const RunTexts& texts, RunPane pane, HideableProgressView& bar)
        : texts_(texts), pane_(pane), bar_(bar), hideable_(&bar) {}
    // The compact generator's bar, always in view: set to each type's range at its first
    // leader, and left on the type's last leader until the next type sets its range.
    DialogRunProgress(const RunTexts& texts, RunPane pane, ProgressView& bar)
        : texts_(texts), pane_(pane), bar_(bar) {}

    void typeStarted(const leadercore::TypeRange& range) override;
    void leaderWritten(std::int32_t id) override { bar_.setProgressPosition(id); }
    void typeFinished(const leadercore::TypeRange&) override {
        if (hideable_ != nullptr) hideable_->setProgressShown(false);
    }

  private:
    const RunTexts& texts_;
    RunPane pane_;
    ProgressView& bar_;
    HideableProgressView* hideable_ = nullptr;
};

}  // namespace runview
