#include "settings_transfer/settings_transfer_dialog.h"

#include <string_view>

#include "catalog_numbers.h"
#include "marvex_ids.h"
#include "settings_transfer/settings_transfer_template.h"

namespace marvex::settings_transfer {

using dialogkit::Event;

namespace {

struct TransferTexts {
    std::u16string_view imported;
    std::u16string_view exported;
};
constexpr TransferTexts kChinese{u"导入成功!", u"导出成功!"};
constexpr TransferTexts kEnglish{u"Imported!", u"Exported!"};
constexpr std::u16string_view kSecondRoot = u"root2";
// Added at start over the template's: lines at the root, and the check boxes once more.
constexpr dialogkit::Flags kAddedTreeStyles =
    dialogkit::kTreeLinesAtRoot | dialogkit::kTreeCheckBoxes;

}  // namespace

CSETTINGS::CSETTINGS(const dialogkit::Services& services, TransferMode mode)
    : DialogBase(services, settingsTransferTemplate(services.language)), mode_(mode) {}

bool CSETTINGS::onInitDialog() {
    DialogBase::onInitDialog();
    auto& s = surface();
    s.setWindowIcon(ids::kIconProgram);
    s.addTreeStyle(ids::kSettingsTree, kAddedTreeStyles);
    buildTree();
    const TransferTexts& texts = leadercore::inLanguage(services().language, kChinese, kEnglish);
    s.on(ids::kTransferImport, Event::Clicked, [this, &texts] {
        if (mode_ != TransferMode::Export) surface().setText(ids::kTransferResult, texts.imported);
    });
    s.on(ids::kTransferExport, Event::Clicked, [this, &texts] {
        if (mode_ != TransferMode::Import) surface().setText(ids::kTransferResult, texts.exported);
    });
    s.on(ids::kTransferBack, Event::Clicked, [this] { onCancel(); });
    return true;
}

void CSETTINGS::buildTree() {
    auto& s = surface();
    std::u16string text;
    catalog().lookup(catalog::full::kSettingsTreeRoot, text);
    const dialogkit::TreeItem top =
        s.insertTreeItem(ids::kSettingsTree, dialogkit::kTreeRoot, text);
    for (int i = 0; i < catalog::full::kSettingsTreeChildCount; ++i) {
        std::u16string child;
        catalog().lookup(static_cast<std::uint16_t>(catalog::full::kSettingsTreeFirstChild + i),
                         child);
        s.insertTreeItem(ids::kSettingsTree, top, child);
    }
    s.insertTreeItem(ids::kSettingsTree, dialogkit::kTreeRoot, kSecondRoot);
    s.expandTreeItem(ids::kSettingsTree, top, true);
}

}  // namespace marvex::settings_transfer
