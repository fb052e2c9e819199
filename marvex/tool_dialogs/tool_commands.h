#pragma once
// The tools of the main dialog's menus: 1501 the XML probe, 1601 and 1602 the settings
// transfer dialog, 1800 the music definition builder.
#include <filesystem>
#include <functional>
#include <string>

#include "main_dialog.h"
#include "settings_transfer/transfer_target.h"

namespace marvex {

struct ToolsContext {
    std::u16string programFolder;  // ends in a folder separator; song.txt goes there
    std::function<std::u16string()> gameInstallFolder;
    std::filesystem::path workingFolder;  // 4.xml and out.txt; empty: the current folder
};

// The production context: this program's folder, the game install lookup of the platform,
// the working folder of the process.
ToolsContext platformToolsContext();

// What the settings transfer dialog reaches of `dialog`: its pages and page 0's mod controls.
settings_transfer::TransferTarget mainDialogTransferTarget(CMarvexDlg& dialog);

// Registers the four commands with the dialog; `dialog` must outlive nothing but itself.
void connectToolCommands(CMarvexDlg& dialog, ToolsContext tools);

}  // namespace marvex
