#pragma once
// CAboutDlg, dialog 100: the icon, the file version, the maker's copyright line and the
// contact address as a mail link. A fresh dialog for every opening.
#include <string>

#include "dialogkit/dialog_base.h"

namespace marvex {

class CAboutDlg final : public dialogkit::DialogBase {
  public:
    explicit CAboutDlg(const dialogkit::Services& services);

    static std::u16string mailTarget(std::u16string_view address);
    // The version the box shows, which --version prints too.
    static std::u16string versionString();

  protected:
    bool onInitDialog() override;
    void doDataExchange(dialogkit::DataExchange& exchange) override;

  private:
    std::u16string versionText_;
    std::u16string copyrightText_;
    std::u16string contactAddress_;
};

}  // namespace marvex
