#pragma once
// The resource layouts of Marvex's windows, one table per dialog (dialog_template_*.cpp),
// written once with message numbers and built in each language with the same rows.
#include "dialogkit/dialog_template.h"
#include "records/language.h"

namespace marvex {

using leadercore::Language;

const dialogkit::DialogTemplate& mainDialogTemplate(Language language = Language::Chinese);
const dialogkit::DialogTemplate& aboutDialogTemplate(Language language = Language::Chinese);
// Pages 146 to 151, by tab index 0 to 5.
const dialogkit::DialogTemplate& pageTemplate(int index, Language language = Language::Chinese);

// The last pop-up of the menu bar: the same caption and items in every language, so that
// a reader of either finds it.
const dialogkit::MenuSpec& languageMenu();

}  // namespace marvex
