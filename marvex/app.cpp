/*
 * Runs the start in an order where each step needs the ones before it: options that can be
 * answered at once, then the platform, the user's settings, the language and the random source,
 * and last the modal main dialog. The dialog is given pointers to the language choice and the
 * settings; both are locals declared before it, so they are destroyed after it.
 */
#include "app.h"

#include <iostream>
#include <string>

#include "about_dialog.h"
#include "catalog/catalogs.h"
#include "catalog/settings_owner.h"
#include "code_pages/code_page.h"
#include "dialogkit/platform.h"
#include "dialogkit/start_options.h"
#include "game_install/game_install.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "random/system_random.h"
#include "records/utf.h"
#include "runview/run_texts.h"
#include "tool_commands.h"

namespace marvex {

namespace {

constexpr std::u16string_view kLeadersFile = u"Leaders.txt";
constexpr std::string_view kSummary =
    "The full generator of random Hearts of Iron III leaders: opens its window, whose\n"
    "Generate writes Leaders.txt into the working folder.";

}  // namespace

int CMarvexApp::initInstance(int& argc, char** argv) {
    const std::string version = leadercore::toUtf8(CAboutDlg::versionString());
    // Comes before the platform is built, so a start that only asks a question ends here with its
    // own exit code and no window.
    if (const std::optional<int> answered = dialogkit::answerStartOptions(
            argc, argv, {"marvex", kSummary, version}, std::cout, std::cerr))
        return *answered;
    dialogkit::Platform platform(argc, argv, {u"Marvex", iconTable(), ids::kIconProgram});
    const catalog::texts::SettingsOwner& owner = catalog::texts::settingsOwner();
    const auto settings =
        dialogkit::openUserSettings({std::u16string(owner.maker), std::u16string(owner.family)});
    dialogkit::LanguageChoice language(dialogkit::startLanguage(argc, argv, *settings, std::cerr),
                                       &catalog::fullCatalog, *settings, platform.platformTexts());
    leadercore::SystemRandom random;
    leadercore::CodePage codePageInForce = leadercore::CodePage::Latin1;
    runview::RunTexts shownTexts = runview::runTexts(language.current());
    // The callback overwrites shownTexts in place, so whoever holds a reference to it reads the
    // newly chosen language without being told.
    language.follow(
        [&shownTexts](leadercore::Language chosen) { shownTexts = runview::runTexts(chosen); });
    const MarvexContext context{platform.services(language.catalog(), language.current()),
                                random,
                                codePageInForce,
                                std::filesystem::path(kLeadersFile),
                                shownTexts,
                                &language};
    CMarvexDlg dialog(context);
    // The mod services and the tool commands must be connected before doModal, which does not
    // return until the window has closed.
    dialog.setModServices({&platform::gameInstallFolder, settings.get()});
    connectToolCommands(dialog, platformToolsContext());
    dialog.doModal();
    return 0;
}

}  // namespace marvex
