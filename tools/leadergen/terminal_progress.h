#pragma once
// How leadergen follows a run on standard error: nothing unless asked; with --progress a
// bar for each type, with --verbose a line for each step.
#include <cstdint>
#include <iosfwd>

#include "runs/leaders_file_writer.h"
#include "runs/progress_redraw.h"

namespace leadergen {

class TerminalProgress final : public leadercore::LeadersRunProgress {
  public:
    TerminalProgress(std::ostream& err, bool bar, bool verbose)
        : err_(err), bar_(bar), verbose_(verbose) {}

    void typeStarted(const leadercore::TypeRange& range) override;
    void leaderWritten(std::int32_t id) override;
    void typeFinished(const leadercore::TypeRange& range) override;

  private:
    void endBarLine();

    std::ostream& err_;
    bool bar_;
    bool verbose_;
    bool barDrawn_ = false;
    leadercore::ProgressRedraw redraw_;  // lengths in percent
};

}  // namespace leadergen
