#pragma once
// One bundle of the real Win32 toolkit and the recording seams, for GUI tests under Wine.
#include "dialogkit/services.h"
#include "dialogkit_win32/win32_toolkit.h"
#include "recording_prompter.h"

namespace dialogkit::testing {

struct Win32TestServices {
    Services services(const leadercore::StringCatalog& catalog) {
        return Services{toolkit, modal, prompter, links, files, catalog};
    }

    win32::Win32Toolkit toolkit;
    ScriptedModalLoop modal;
    RecordingPrompter prompter;
    RecordingLinkOpener links;
    CannedFileChooser files;
};

}  // namespace dialogkit::testing
