#pragma once
// One bundle of the real Qt toolkit (offscreen) and the recording seams, for GUI tests.
#include "dialogkit/services.h"
#include "dialogkit_qt/qt_toolkit.h"
#include "recording_prompter.h"

namespace dialogkit::testing {

struct TestServices {
    explicit TestServices(qt::IconTable icons = {}) : toolkit(std::move(icons)) {}
    Services services(const leadercore::StringCatalog& catalog) {
        return Services{toolkit, modal, prompter, links, files, catalog};
    }

    qt::QtToolkit toolkit;
    ScriptedModalLoop modal;
    RecordingPrompter prompter;
    RecordingLinkOpener links;
    CannedFileChooser files;
};

}  // namespace dialogkit::testing
