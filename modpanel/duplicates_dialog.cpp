#include "modpanel/duplicates_dialog.h"

#include "dialogkit/messages.h"

#include "modpanel/mod_panel_ids.h"

namespace modpanel {

namespace {

using namespace dialogkit;
using leadercore::Language;
using M = MessageId;

template <Language L>
constexpr ControlSpec kDuplicatesControls[] = {
    {ids::kDuplicatesText, ControlKind::MultiLineEdit, {6, 6, 248, 128}, {}, kReadOnly | kHScroll},
    {kIdOk, ControlKind::DefaultPushButton, {204, 140, 50, 14}, say<L>(M::DuplicatesClose)},
};

template <Language L>
constexpr DialogTemplate kDuplicatesDialog{ids::kDuplicatesDialog,
                                           DialogKind::Popup,
                                           say<L>(M::DuplicatesTitle),
                                           260,
                                           160,
                                           FontSpec{u"MS Shell Dlg", 9},
                                           kDuplicatesControls<L>,
                                           nullptr};

}  // namespace

const DialogTemplate& duplicatesDialogTemplate(leadercore::Language language) {
    return leadercore::inLanguage(language, kDuplicatesDialog<Language::Chinese>,
                                  kDuplicatesDialog<Language::English>);
}

bool DuplicatesDialog::onInitDialog() {
    DialogBase::onInitDialog();
    surface().setText(ids::kDuplicatesText, list_);
    return true;
}

}  // namespace modpanel
