#pragma once
// The base of the six settings pages: child dialogs in the main dialog's tab control.
// Enter and Esc inside a page neither close nor hide it.
#include "dialog_templates.h"
#include "dialogkit/dialog_base.h"

namespace marvex {

class SettingsPage : public dialogkit::DialogBase {
  public:
    SettingsPage(const dialogkit::Services& services, int index)
        : DialogBase(services, pageTemplate(index, services.language)), index_(index) {}

    // The window now speaks `language` (its catalog is already that language's): captions
    // follow, and a page redoes the texts its code has set.
    void showLanguage(Language language, const leadercore::StringCatalog& previousCatalog) {
        retranslate(pageTemplate(index_, language), previousCatalog);
        onLanguageChanged();
    }

  protected:
    void onOK() override {}
    void onCancel() override {}
    virtual void onLanguageChanged() {}

  private:
    int index_;
};

// Page 0, "全局": the mod controls, which the main dialog's ModPanel runs; the page keeps no
// values of its own.
class CTab0 final : public SettingsPage {
  public:
    explicit CTab0(const dialogkit::Services& services) : SettingsPage(services, 0) {}
};

}  // namespace marvex
