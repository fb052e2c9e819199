#pragma once
// The only way the generation run reaches the main dialog. The window implements it for
// users, leadergen for the terminal, tests with a small fake.
#include <cstdint>
#include <string>
#include <string_view>

#include "generation_settings.h"

namespace leadercore {

class MainDialogOps {
  public:
    virtual ~MainDialogOps() = default;

    // The dialog's settings snapshot; the run reads it and moves firstId/lastId.
    virtual GenerationSettings& settings() = 0;

    // The output text: the pane shows it at the next load, not before.
    virtual std::u16string& outputText() = 0;
    // Members -> controls.
    virtual void load() = 0;
    // Controls -> members (counts and mode boxes); false when a box held no number, the
    // warning has then been shown and the members kept their values.
    virtual bool save() = 0;
    // The settings pages -> the snapshot.
    virtual bool gatherSettings() = 0;
    // Brings a settings page to the front (index 0 to 5).
    virtual void showPage(int index) = 0;
    // A modal warning box with one OK button.
    virtual void warningBox(std::u16string_view text) = 0;

    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;
    virtual void setProgressRange(std::int32_t lowest, std::int32_t highest) = 0;
    // Called once per leader: implementations repaint only when the drawn bar changes.
    virtual void setProgressPosition(std::int32_t position) = 0;
};

}  // namespace leadercore
