#include "tool_commands.h"

#include <optional>

#include "game_install/game_install.h"
#include "marvex_ids.h"
#include "music/music_command.h"
#include "platform/program_folder.h"
#include "settings_transfer/settings_transfer_dialog.h"
#include "xml_probe/xml_probe.h"

namespace marvex {

namespace {

void runXmlProbe(CMarvexDlg& dialog, const std::filesystem::path& folder) {
    const auto result = xml_probe::runProbes(folder, dialog.context().codePageInForce);
    if (!result.ok())
        dialog.services().prompter.warning(
            xml_probe::probeWarning(result, folder, dialog.services().language));
}

void openSettingsTransfer(CMarvexDlg& dialog, settings_transfer::TransferMode mode) {
    settings_transfer::CSETTINGS transfer(dialog.services(), mode,
                                          mainDialogTransferTarget(dialog));
    transfer.doModal(&dialog);
}

}  // namespace

settings_transfer::TransferTarget mainDialogTransferTarget(CMarvexDlg& dialog) {
    using settings_transfer::TransferredSettings;
    return {[&dialog]() -> std::optional<TransferredSettings> {
                std::optional<leadercore::GenerationSettings> pages = dialog.currentSettings();
                if (!pages) return std::nullopt;
                std::optional<modpanel::ModSettings> mods = dialog.modPanel().readForTransfer();
                if (!mods) return std::nullopt;
                return TransferredSettings{std::move(*pages), std::move(*mods)};
            },
            [&dialog](const TransferredSettings& settings) {
                dialog.showSettings(settings.pages);
                dialog.modPanel().showTransferred(settings.mods);
            }};
}

ToolsContext platformToolsContext() {
    return ToolsContext{platform::programFolder(), &platform::gameInstallFolder, {}};
}

void connectToolCommands(CMarvexDlg& dialog, ToolsContext tools) {
    dialog.setCommand(ids::kCmdNew,
                      [&dialog, folder = tools.workingFolder] { runXmlProbe(dialog, folder); });
    dialog.setCommand(ids::kCmdImportSettings, [&dialog] {
        openSettingsTransfer(dialog, settings_transfer::TransferMode::Import);
    });
    dialog.setCommand(ids::kCmdExportSettings, [&dialog] {
        openSettingsTransfer(dialog, settings_transfer::TransferMode::Export);
    });
    dialog.setCommand(ids::kCmdBuildMusic, [&dialog, tools = std::move(tools)] {
        music::buildMusicFile(
            dialog, dialog.runOps(),
            {tools.programFolder, tools.gameInstallFolder, dialog.context().codePageInForce});
    });
}

}  // namespace marvex
