// Dialog 152, CSETTINGS (dialog units).
#include "settings_transfer/settings_transfer_template.h"

#include "dialogkit/messages.h"
#include "marvex_ids.h"

namespace marvex::settings_transfer {
namespace {

using namespace dialogkit;
using K = ControlKind;
using M = MessageId;
using leadercore::Language;

// The tree carries its check boxes from the template; lines at the root come at start.
template <Language L>
constexpr ControlSpec kControls[] = {
    {ids::kSettingsTree, K::TreeView, {11, 10, 139, 152}, {}, kTreeCheckBoxes},
    {ids::kTransferResult, K::Label, {189, 10, 107, 95}, say<L>(M::TransferResult)},
    {ids::kTransferImport, K::PushButton, {257, 125, 50, 14}, say<L>(M::TransferImport)},
    {ids::kTransferExport, K::PushButton, {257, 142, 50, 14}, say<L>(M::TransferExport)},
    {ids::kTransferBack, K::PushButton, {257, 159, 50, 14}, say<L>(M::TransferBack)},
};

template <Language L>
constexpr DialogTemplate kDialog{
    ids::kSettingsTransferDialog, DialogKind::Popup, u"Dialog", 316, 180,
    {u"MS Shell Dlg", 8},         kControls<L>};

}  // namespace

const DialogTemplate& settingsTransferTemplate(leadercore::Language language) {
    return leadercore::inLanguage(language, kDialog<Language::Chinese>, kDialog<Language::English>);
}

}  // namespace marvex::settings_transfer
