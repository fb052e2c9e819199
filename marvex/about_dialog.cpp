/*
 * Fills the About box as it opens. The version and the maker's line are gathered in members and
 * reach their labels through one exchange, while the contact address goes straight into the link,
 * whose click opens it as a mailto address. The version text needs no dialog, so start-up can ask
 * for it too.
 */
#include "about_dialog.h"

#include "catalog/about_line.h"
#include "dialog_templates.h"
#include "marvex_ids.h"
#include "platform/file_version.h"
#include "records/catalog_numbers.h"
#include "records/decimal_text.h"
#include "version_info.h"

namespace marvex {

// "%d.%d.%d.%d" of the fixed file version: the program's version resource where it has
// one, else the numbers the build wrote in (the same numbers the resource carries).
std::u16string CAboutDlg::versionString() {
    using leadercore::decimalText;
    const platform::FileVersionNumbers v = platform::programFileVersion().value_or(kFileVersion);
    return decimalText(v[0]) + u"." + decimalText(v[1]) + u"." + decimalText(v[2]) + u"." +
           decimalText(v[3]);
}

CAboutDlg::CAboutDlg(const dialogkit::Services& services)
    : DialogBase(services, aboutDialogTemplate(services.language)) {}

std::u16string CAboutDlg::mailTarget(std::u16string_view address) {
    return u"mailto:" + std::u16string(address);
}

bool CAboutDlg::onInitDialog() {
    DialogBase::onInitDialog();
    auto& s = surface();
    s.setWindowIcon(ids::kIconProgram);
    s.setControlIcon(ids::kAboutIcon, ids::kIconProgram);

    // Both appends rely on members that start empty: a second pass on the same object would show
    // the version twice. They must come before updateData(false), which carries the texts to the
    // labels.
    versionText_ += versionString();

    copyrightText_ += catalog::aboutMakerLine(catalog());

    catalog().lookup(catalog::kAboutContactEmail, contactAddress_);
    s.setText(ids::kAboutLink, u"<a>" + contactAddress_ + u"</a>");
    // The click reads the bare address from the member, so the link's <a> tags never enter the
    // mail target.
    s.on(ids::kAboutLink, dialogkit::Event::Clicked,
         [this] { services().links.open(mailTarget(contactAddress_)); });

    updateData(false);
    return true;
}

void CAboutDlg::doDataExchange(dialogkit::DataExchange& dx) {
    dx.text(ids::kAboutVersion, versionText_);
    dx.text(ids::kAboutCopyright, copyrightText_);
}

}  // namespace marvex
