#include "duplicates_dialog.h"

#include "dialogkit/translated_template.h"

#include "mod_panel_ids.h"
#include "mod_texts.h"

namespace modpanel {

namespace {

using namespace dialogkit;

constexpr ControlSpec kDuplicatesControls[] = {
    {ids::kDuplicatesText, ControlKind::MultiLineEdit, {6, 6, 248, 128}, {}, kReadOnly | kHScroll},
    {kIdOk, ControlKind::DefaultPushButton, {204, 140, 50, 14}, text::kDuplicatesClose},
};

constexpr DialogTemplate kDuplicatesDialog{ids::kDuplicatesDialog,
                                           DialogKind::Popup,
                                           text::kDuplicatesTitle,
                                           260,
                                           160,
                                           FontSpec{u"MS Shell Dlg", 9},
                                           kDuplicatesControls,
                                           nullptr};

constexpr TextPair kEnglish[] = {
    {text::kDuplicatesTitle, text::english::kDuplicatesTitle},
    {text::kDuplicatesClose, text::english::kDuplicatesClose},
};

}  // namespace

const DialogTemplate& duplicatesDialogTemplate(leadercore::Language language) {
    static const TranslatedTemplate english(kDuplicatesDialog, kEnglish);
    return leadercore::inLanguage(language, kDuplicatesDialog, english.get());
}

bool DuplicatesDialog::onInitDialog() {
    DialogBase::onInitDialog();
    surface().setText(ids::kDuplicatesText, list_);
    return true;
}

}  // namespace modpanel
