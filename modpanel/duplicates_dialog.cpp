#include "duplicates_dialog.h"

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

}  // namespace

const DialogTemplate& duplicatesDialogTemplate() {
    return kDuplicatesDialog;
}

bool DuplicatesDialog::onInitDialog() {
    DialogBase::onInitDialog();
    surface().setText(ids::kDuplicatesText, list_);
    return true;
}

}  // namespace modpanel
