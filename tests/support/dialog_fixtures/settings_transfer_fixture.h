#pragma once
// Marvex's settings transfer dialog on the backend of the build, with the recording seams.
// The backends' own suites add their widgets' access.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "marvex_ids.h"
#include "settings_transfer/settings_transfer_dialog.h"

namespace marvex::testing {

class SettingsTransferFixture : public ::testing::Test {
  protected:
    void open(settings_transfer::TransferMode mode) {
        dialog = std::make_unique<settings_transfer::CSETTINGS>(
            fakes.services(catalog::fullCatalog(), language), mode,
            settings_transfer::TransferTarget{
                [this]() -> std::optional<settings_transfer::TransferredSettings> {
                    if (!pagesAccept) return std::nullopt;
                    return settings_transfer::TransferredSettings{held, heldMods};
                },
                [this](const settings_transfer::TransferredSettings& settings) {
                    held = settings.pages;
                    heldMods = settings.mods;
                    ++shown;
                }});
        dialog->create();
        dialog->surface().showWindow(true);
        dialogkit::testing::user::settle();
    }
    dialogkit::Surface& surface() { return dialog->surface(); }
    std::u16string result() { return surface().text(ids::kTransferResult); }

    dialogkit::testing::BackendServices fakes{iconTable()};
    // The main dialog's settings as the transfer reaches them.
    leadercore::GenerationSettings held;
    modpanel::ModSettings heldMods;  // and its mod controls
    bool pagesAccept = true;
    leadercore::Language language = leadercore::Language::Chinese;  // the dialog's, at open
    int shown = 0;  // how often settings were put into the main dialog
    std::unique_ptr<settings_transfer::CSETTINGS> dialog;
};

}  // namespace marvex::testing
