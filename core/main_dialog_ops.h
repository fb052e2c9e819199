#pragma once
// The only ways the full generator's run reaches its main dialog: the snapshot and the
// output text it owns, and small ports for the rest. The window implements them for users,
// leadergen for the terminal, tests with a small fake.
#include <cstdint>
#include <string>

#include "generation_settings.h"
#include "run_ports.h"

namespace leadercore {

// The settings pages, which only the full generator has.
class SettingsPages {
  public:
    virtual ~SettingsPages() = default;
    // The pages -> the snapshot.
    virtual bool gatherSettings() = 0;
    // Brings the page where the country tag is typed to the front.
    virtual void showCountryPage() = 0;
};

// The full generator's bar is hidden between runs.
class HideableProgressView : public ProgressView {
  public:
    virtual void setProgressShown(bool shown) = 0;
};

struct MainDialogOps {
    // The run reads the snapshot and moves firstId/lastId through it.
    GenerationSettings& settings;
    // The output text: the pane shows it at the next writeAll (the dialog's load), not before.
    std::u16string& outputText;
    // readAll is the dialog's save (its counts and mode boxes), writeAll its load.
    ValueExchange& exchange;
    SettingsPages& pages;
    WarningPrompter& prompter;
    HideableProgressView& progress;
};

}  // namespace leadercore
