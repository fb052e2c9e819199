/*
 * Builds the about box's version and contact texts from the string catalog and shows them through
 * the dialog's data exchange.
 */
#include "about_dialog.h"

#include "catalog/about_line.h"
#include "dialog_templates.h"
#include "kolbrin_ids.h"
#include "records/catalog_numbers.h"

namespace kolbrin {

// Needs only a catalog and no window, so the command line's version answer calls it too.
std::u16string aboutVersionText(const leadercore::StringCatalog& catalog) {
    std::u16string version;
    for (int i = 0; i < catalog::compact::kVersionDigitCount; ++i) {
        // The dot goes before every part but the first, so none trails.
        if (i > 0) version += u'.';
        version +=
            catalog.text(static_cast<std::uint16_t>(catalog::compact::kVersionDigitsFirst + i));
    }
    return version;
}

std::u16string aboutContactText(const leadercore::StringCatalog& catalog) {
    return catalog::aboutMakerLine(catalog) + u"\r\n" + catalog.text(catalog::kAboutContactEmail);
}

CAboutDlg::CAboutDlg(const dialogkit::Services& services)
    : DialogBase(services, aboutDialogTemplate(services.language)) {}

bool CAboutDlg::onInitDialog() {
    surface().setWindowIcon(ids::kIconProgram);
    surface().setControlIcon(ids::kAboutIcon, ids::kIconProgram);
    // Both members must be filled before updateData(false), or the exchange would hand empty texts
    // to the controls.
    version_ = aboutVersionText(catalog());
    contact_ = aboutContactText(catalog());
    updateData(false);
    return true;
}

void CAboutDlg::doDataExchange(dialogkit::DataExchange& dx) {
    dx.text(ids::kAboutVersion, version_);
    dx.text(ids::kAboutContact, contact_);
}

}  // namespace kolbrin
