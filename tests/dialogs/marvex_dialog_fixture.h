#pragma once
// Marvex's main dialog on the backend of the build with its tool commands, which work in the
// fixture's folder.
#include <string>

#include "dialog_fixtures/marvex_main_dialog.h"
#include "tool_commands.h"

namespace marvex::testing {

class MarvexDialog : public MarvexMainDialog {
  protected:
    void beforeShowing() override {
        const std::u16string programFolder = (folder.path() / "").u16string();
        connectToolCommands(dialog,
                            {programFolder, [] { return std::u16string(); }, folder.path()});
    }
};

}  // namespace marvex::testing
