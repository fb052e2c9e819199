/*
 * Starts the program: builds the platform, the random service and the code page, hands them to the
 * main dialog through a context, and blocks in its modal loop until it closes.
 */
#include "marvex_app.h"

#include "catalogs.h"
#include "code_page.h"
#include "dialogkit_qt/qt_platform.h"
#include "marvex_dlg.h"
#include "marvex_ids.h"
#include "platform/os_random_service.h"

namespace marvex {

namespace {
// Where the build puts icon 129 among the program's resources.
constexpr std::u16string_view kIconResource = u":/marvex/icon129.svg";
constexpr std::u16string_view kLeadersFile = u"Leaders.txt";
}  // namespace

int CMarvexApp::initInstance(int& argc, char** argv) {
    // Declared first so that it is destroyed last, after the dialog that uses its services.
    dialogkit::qt::QtPlatform platform(
        argc, argv,
        {u"Marvex", {{ids::kIconProgram, std::u16string(kIconResource)}}, ids::kIconProgram});
    leadercore::OsRandomService random;
    leadercore::CodePage codePageInForce = leadercore::CodePage::Latin1;
    // The text and language members keep their defaults: Chinese run texts, and a null choice at
    // which onLanguage returns at once.
    const MarvexContext context{platform.services(catalog::fullCatalog()), random,
                                codePageInForce, std::filesystem::path(kLeadersFile)};
    CMarvexDlg dialog(context);
    dialog.doModal();
    return 0;
}

}  // namespace marvex
