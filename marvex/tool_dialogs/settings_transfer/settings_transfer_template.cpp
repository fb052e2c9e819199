// Dialog 152, CSETTINGS (dialog units).
#include "settings_transfer/settings_transfer_template.h"

#include "dialogkit/translated_template.h"
#include "marvex_ids.h"

namespace marvex::settings_transfer {
namespace {

using namespace dialogkit;
using K = ControlKind;

// The tree carries its check boxes from the template; lines at the root come at start.
constexpr ControlSpec kControls[] = {
    {ids::kSettingsTree, K::TreeView, {11, 10, 139, 152}, {}, kTreeCheckBoxes},
    {ids::kTransferResult, K::Label, {189, 10, 107, 95}, u"静态"},
    {ids::kTransferImport, K::PushButton, {257, 125, 50, 14}, u"导入"},
    {ids::kTransferExport, K::PushButton, {257, 142, 50, 14}, u"导出"},
    {ids::kTransferBack, K::PushButton, {257, 159, 50, 14}, u"返回"},
};

constexpr DialogTemplate kDialog{
    ids::kSettingsTransferDialog, DialogKind::Popup, u"Dialog", 316, 180,
    {u"MS Shell Dlg", 8},         kControls};

constexpr TextPair kEnglish[] = {
    {u"静态", u"Static"},
    {u"导入", u"Import"},
    {u"导出", u"Export"},
    {u"返回", u"Back"},
};

}  // namespace

const DialogTemplate& settingsTransferTemplate(leadercore::Language language) {
    static const TranslatedTemplate english(kDialog, kEnglish);
    return leadercore::inLanguage(language, kDialog, english.get());
}

}  // namespace marvex::settings_transfer
