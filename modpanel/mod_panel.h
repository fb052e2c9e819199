#pragma once
// The mod controls of a window (1951 to 1958): they live on a page or in a group of the
// program's own table; this class fills them, keeps the folder list, answers Add, Remove,
// the game's folder and Check IDs, and reads them when a run starts. A window that leaves
// them as they start runs exactly as it did without them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "dialogkit/dialog_base.h"
#include "dialogkit/user_settings.h"
#include "modpanel/mod_settings.h"
#include "modpanel/mod_texts.h"
#include "modpanel/run_random.h"
#include "modpanel/window_run.h"

namespace modpanel {

// What the controls need from outside; each program's start-up (or a test) hands it in.
struct ModPanelServices {
    // The game's install folder, empty when the game was not found: the music builder's lookup.
    std::function<std::u16string()> gameFolder;
    // Where the controls are kept between starts; none: they start as on a first start.
    dialogkit::UserSettings* remembered = nullptr;
};

class ModPanel {
  public:
    ModPanel(const dialogkit::Services& services, leadercore::RandomService& systemRandom)
        : services_(services), random_(systemRandom) {}

    void setServices(ModPanelServices panelServices) { panelServices_ = std::move(panelServices); }

    // Once the host's controls exist: shows what the user left there at the last start (or
    // the first start's values) and connects the handlers. The list of IDs defined twice is
    // modal over `owner`.
    void start(dialogkit::DialogBase& host, dialogkit::DialogBase& owner);
    // Keeps what the user changed in the controls for the next start. The panel does so
    // itself on every change of the list and the check box and at every run; the window
    // calls it when it closes, for the texts typed since.
    void remember();
    // The controls as they stand; a first ID that is no number keeps the last one read.
    ModSettings shown();

    // The source the window's runs draw from: the program's own, or a seeded stream.
    leadercore::RandomService& random() { return random_; }

    // Reads the controls for a Generate: none when the run is refused (its box has been
    // shown). The run places itself among the listed folders once the window has read its
    // counts; `replaced` is the file it replaces, `pane` shows what the run waits for.
    std::unique_ptr<WindowRun> beginRun(const std::filesystem::path& replaced, ShowInPane pane);
    // Reads the seed for a Preview; false when it is refused (its box has been shown).
    bool beginPreview();
    // The tags the listed folders define in their common/countries.txt, known to a Preview's
    // tag check as a run knows them; nothing else of the folders is read.
    std::vector<std::u16string> definedTags();

    // The controls as a settings file carries them: none when the seed is refused (its box
    // has been shown), so that no file leaves out a seed the user typed.
    std::optional<ModSettings> readForTransfer();
    // Settings read from a file put into the controls and kept, as a change of the list is.
    void showTransferred(const ModSettings& settings);

  private:
    dialogkit::Surface& surface() { return host_->surface(); }
    // The words of the language the window speaks now.
    const text::ModTexts& texts() const { return text::modTexts(services_.language); }
    bool readFirstId();
    bool readSeed();
    bool seedAccepted();
    void showSettings(const ModSettings& settings);
    std::vector<std::u16string> folders();
    void addFolder(const std::u16string& folder);
    void onAddFolder();
    void onRemoveFolder();
    void onAddGameFolder();
    void onCheckIds();
    void updateButtons();

    dialogkit::Services services_;
    RunRandom random_;
    ModPanelServices panelServices_;
    dialogkit::DialogBase* host_ = nullptr;
    dialogkit::DialogBase* owner_ = nullptr;
    std::int32_t firstId_ = leadercore::kFirstLeaderId;
    std::u16string gameFolder_;  // asked once at the start
    ModSettings kept_;           // what the store holds
};

}  // namespace modpanel
