#pragma once
// One bundle of a backend's real toolkit and the recording seams, for GUI tests; each
// backend's tests name it for their toolkit (test_services.h, win32_test_services.h).
#include <type_traits>
#include <utility>

#include "dialogkit/platform.h"
#include "dialogkit/services.h"
#include "recording_prompter.h"

namespace dialogkit::testing {

template <class Toolkit>
struct RecordingServices {
    explicit RecordingServices(IconTable icons = {}) : toolkit(makeToolkit(std::move(icons))) {}
    Services services(const leadercore::StringCatalog& catalog,
                      const leadercore::Language& language = Services::kChineseOnly) {
        return Services{toolkit, modal, prompter, links, files, catalog, language};
    }

    Toolkit toolkit;
    ScriptedModalLoop modal;
    RecordingPrompter prompter;
    RecordingLinkOpener links;
    CannedFileChooser files;

  private:
    // A toolkit without a table finds its icons as resources of the test program itself.
    static Toolkit makeToolkit(IconTable icons) {
        if constexpr (std::is_constructible_v<Toolkit, IconTable>) {
            return Toolkit(std::move(icons));
        } else {
            return Toolkit();
        }
    }
};

}  // namespace dialogkit::testing
