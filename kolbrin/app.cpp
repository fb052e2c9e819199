#include "app.h"

#include <iostream>
#include <string>

#include "about_dialog.h"
#include "catalog/catalogs.h"
#include "catalog/settings_owner.h"
#include "dialogkit/platform.h"
#include "dialogkit/start_options.h"
#include "game_install/game_install.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "random/system_random.h"
#include "records/utf.h"

namespace kolbrin {

namespace {

constexpr std::string_view kSummary =
    "The compact generator of random Hearts of Iron III leaders: opens its window, whose\n"
    "Generate writes Leaders.txt into the working folder.";

}  // namespace

std::optional<int> CMarvexApp::answerCommandLine(int argc, char** argv) {
    const std::string version = leadercore::toUtf8(aboutVersionText(catalog::compactCatalog()));
    return dialogkit::answerStartOptions(argc, argv, {"kolbrin", kSummary, version}, std::cout,
                                         std::cerr);
}

bool CMarvexApp::InitInstance(int& argc, char** argv) {
    // Qt needs no common controls registered. The only setting kept between runs is the
    // user's choice of language, which both programs share.
    dialogkit::Platform platform(argc, argv, {u"Kolbrin", iconTable(), ids::kIconProgram});
    const catalog::texts::SettingsOwner& owner = catalog::texts::settingsOwner();
    const auto settings =
        dialogkit::openUserSettings({std::u16string(owner.maker), std::u16string(owner.family)});
    dialogkit::LanguageChoice language(dialogkit::startLanguage(argc, argv, *settings, std::cerr),
                                       &catalog::compactCatalog, *settings,
                                       platform.platformTexts());
    const dialogkit::Services services = platform.services(language.catalog(), language.current());
    leadercore::SystemRandom random;
    // Leaders.txt in the working folder, whatever folder that is when a run starts.
    CMarvexDlg dialog(services, random, "Leaders.txt", &language);
    dialog.setModServices({&marvex::platform::gameInstallFolder, settings.get()});
    dialog.doModal();  // its result is not needed: every way out ends the program
    return false;
}

}  // namespace kolbrin

int main(int argc, char** argv) {
    kolbrin::CMarvexApp app;
    if (const std::optional<int> answered = app.answerCommandLine(argc, argv)) return *answered;
    app.InitInstance(argc, argv);
    return 0;
}
