#pragma once
// CAboutDlg of Kolbrin: the icon, the version from the catalog and the maker's
// contact text. No link: the address is plain text.
#include <string>

#include "dialogkit/dialog_base.h"

namespace kolbrin {

class CAboutDlg final : public dialogkit::DialogBase {
  public:
    explicit CAboutDlg(const dialogkit::Services& services);

  protected:
    bool onInitDialog() override;
    void doDataExchange(dialogkit::DataExchange& exchange) override;

  private:
    std::u16string version_;
    std::u16string contact_;
};

// Entries 201..204 joined by ".": 1.3.3.32. The version resource is not consulted.
std::u16string aboutVersionText(const leadercore::StringCatalog& catalog);
// Name, tag and copyright note on the first line, the e-mail address on the second. An
// empty or missing entry still leaves its separators.
std::u16string aboutContactText(const leadercore::StringCatalog& catalog);

}  // namespace kolbrin
