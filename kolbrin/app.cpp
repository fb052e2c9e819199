#include "app.h"

#include "catalogs.h"
#include "dialogkit/platform.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "platform/game_install.h"
#include "system_random.h"

namespace kolbrin {

bool CMarvexApp::InitInstance(int& argc, char** argv) {
    // Qt needs no common controls registered, and Kolbrin keeps no settings between runs, so
    // the start-up registers nothing and names no settings key.
    dialogkit::Platform platform(argc, argv, {u"Kolbrin", iconTable(), ids::kIconProgram});
    const dialogkit::Services services = platform.services(catalog::compactCatalog());
    leadercore::SystemRandom random;
    // Leaders.txt in the working folder, whatever folder that is when a run starts.
    CMarvexDlg dialog(services, random, "Leaders.txt");
    dialog.setModServices({&marvex::platform::gameInstallFolder});
    dialog.doModal();  // its result is not needed: every way out ends the program
    return false;
}

}  // namespace kolbrin

int main(int argc, char** argv) {
    kolbrin::CMarvexApp app;
    app.InitInstance(argc, argv);
    return 0;
}
