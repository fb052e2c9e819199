#pragma once
// The ways Marvex's generation presenter and its tool commands reach the main dialog: the
// snapshot and the output text it owns, and small ports for the rest. The window
// implements them for users, the tests with a small fake.
#include <string>

#include "runs/generation_settings.h"
#include "runview/pane_wording.h"
#include "runview/run_ports.h"

namespace marvex {

// The settings pages.
class SettingsPages {
  public:
    virtual ~SettingsPages() = default;
    // The pages -> the snapshot.
    virtual bool gatherSettings() = 0;
    // Brings the page where the country tag is typed to the front.
    virtual void showCountryPage() = 0;
};

struct MainDialogOps {
    // The run reads the snapshot and moves firstId/lastId through it.
    leadercore::GenerationSettings& settings;
    // The output text: the pane shows it at the next writeAll (the dialog's load), not before.
    std::u16string& outputText;
    // How the output text was worded, so that a switch of language words it again.
    runview::PaneWording& paneWording;
    // readAll is the dialog's save (its counts and mode boxes), writeAll its load.
    runview::ValueExchange& exchange;
    SettingsPages& pages;
    runview::WarningPrompter& prompter;
    runview::HideableProgressView& progress;
};

}  // namespace marvex
