#pragma once
// Kolbrin's two dialog templates, as its resource script describes them, written once with
// message numbers and built in each language with the same rows.
#include <array>

#include "dialogkit/dialog_template.h"
#include "records/language.h"

namespace kolbrin {

using leadercore::Language;

const dialogkit::DialogTemplate& mainDialogTemplate(Language language = Language::Chinese);
const dialogkit::DialogTemplate& aboutDialogTemplate(Language language = Language::Chinese);

// The two language commands, offered from the window's system menu and its context menu;
// the current language shows its bullet. The same texts in every language.
class LanguageMenu {
  public:
    explicit LanguageMenu(Language current);
    dialogkit::MenuSpec menu() const;

  private:
    std::array<dialogkit::MenuItemSpec, 2> items_;
};

}  // namespace kolbrin
