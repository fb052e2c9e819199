/*
 * Exports the main dialog's settings to a file, limited to the groups ticked in a tree, and
 * imports a file back into it. The settings are fetched with target_.read() when an operation
 * needs them and handed back with target_.show() after an import. Export reads first and then asks
 * for a file; import asks first and then reads. Success and failure are reported in the same
 * result text, so each report replaces the one before.
 */
#include "settings_transfer/settings_transfer_dialog.h"

#include <string_view>

#include "dialogkit/messages.h"
#include "marvex_ids.h"
#include "records/catalog_numbers.h"
#include "runview/run_texts.h"
#include "settings_transfer/settings_transfer_files.h"
#include "settings_transfer/settings_transfer_template.h"

namespace marvex::settings_transfer {

using dialogkit::Event;

namespace {

using dialogkit::message;
using dialogkit::MessageId;
constexpr std::u16string_view kSecondRoot = u"root2";
// Kept without the dot: the file chooser gets it bare, and onExport() adds the dot when it builds
// the offered name.
constexpr std::u16string_view kExtension = u"toml";
// The name offered when the main dialog has no tag yet.
constexpr std::u16string_view kNoTagName = u"settings";
// Added at start over the template's: lines at the root, and the check boxes once more.
constexpr dialogkit::Flags kAddedTreeStyles =
    dialogkit::kTreeLinesAtRoot | dialogkit::kTreeCheckBoxes;
// The order of the root's children: the catalog's tree labels.
enum TreeGroup { kSurnameGroup, kGivenNameGroup, kCountryTagGroup, kSkillGroup };

// The path constructor converts the UTF-16 text to the platform's own path encoding.
std::filesystem::path pathOf(const std::u16string& text) {
    return std::filesystem::path(text);
}

}  // namespace

CSETTINGS::CSETTINGS(const dialogkit::Services& services, TransferMode mode, TransferTarget target)
    : DialogBase(services, settingsTransferTemplate(services.language)),
      mode_(mode),
      target_(std::move(target)) {}

bool CSETTINGS::onInitDialog() {
    DialogBase::onInitDialog();
    auto& s = surface();
    s.setWindowIcon(ids::kIconProgram);
    // Comes before buildTree(), so the items go into a tree that already has its check boxes.
    s.addTreeStyle(ids::kSettingsTree, kAddedTreeStyles);
    buildTree();
    s.on(ids::kTransferImport, Event::Clicked, [this] {
        // The button stays without effect in the opposite mode. Any mode other than Export and
        // Import lets both buttons work.
        if (mode_ != TransferMode::Export) onImport();
    });
    s.on(ids::kTransferExport, Event::Clicked, [this] {
        if (mode_ != TransferMode::Import) onExport();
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
    // Child i takes label kSettingsTreeFirstChild + i, and tickedGroups() finds the groups again
    // by position. The labels and TreeGroup must therefore keep the same order, or a tick would
    // select another group.
    for (int i = 0; i < catalog::full::kSettingsTreeChildCount; ++i) {
        std::u16string child;
        catalog().lookup(static_cast<std::uint16_t>(catalog::full::kSettingsTreeFirstChild + i),
                         child);
        s.insertTreeItem(ids::kSettingsTree, top, child);
    }
    // Inserted after the catalog's root, because tickedGroups() reads the first root item and its
    // children.
    s.insertTreeItem(ids::kSettingsTree, dialogkit::kTreeRoot, kSecondRoot);
    s.expandTreeItem(ids::kSettingsTree, top, true);
}

leadercore::SettingGroups CSETTINGS::tickedGroups() const {
    const auto& s = surface();
    const dialogkit::TreeItem top = s.treeChild(ids::kSettingsTree, dialogkit::kTreeRoot);
    // The top item ticks every group.
    const bool all = s.treeItemCheck(ids::kSettingsTree, top) == 1;
    // Starts all false, so a group whose item is not found counts as not ticked. With only the
    // third child ticked, the result is false, false, true, false; with the top item ticked, each
    // child found counts as ticked.
    bool ticked[catalog::full::kSettingsTreeChildCount] = {};
    int index = 0;
    // The index test keeps the walk inside the array even if the tree held more children than
    // there are groups.
    for (dialogkit::TreeItem item = s.treeChild(ids::kSettingsTree, top);
         item != 0 && index < catalog::full::kSettingsTreeChildCount;
         item = s.treeNextSibling(ids::kSettingsTree, item), ++index)
        ticked[index] = all || s.treeItemCheck(ids::kSettingsTree, item) == 1;
    return {ticked[kSurnameGroup], ticked[kGivenNameGroup], ticked[kCountryTagGroup],
            ticked[kSkillGroup]};
}

void CSETTINGS::sayFailed(bool exporting, std::u16string_view reason) {
    const MessageId failed =
        exporting ? MessageId::TransferExportFailed : MessageId::TransferImportFailed;
    surface().setText(ids::kTransferResult, runview::fillText(message(services().language, failed),
                                                              {{u"reason", reason}}));
}

// Reading comes before the chooser, so nobody is asked for a file name when the pages refuse their
// values.
void CSETTINGS::onExport() {
    const std::optional<TransferredSettings> settings = target_.read();
    if (!settings)
        return sayFailed(true, message(services().language, MessageId::TransferPagesRefused));
    // Refers into `settings`, which lives to the end of the function. A tag GER offers GER.toml,
    // an empty one settings.toml.
    const std::u16string& tag = settings->pages.countryTag;
    const std::u16string name =
        (tag.empty() ? std::u16string(kNoTagName) : tag) + u"." + std::u16string(kExtension);
    const std::u16string chosen =
        services().files.saveFile({{},
                                   message(services().language, MessageId::TransferFilter),
                                   name,
                                   std::u16string(kExtension)});
    if (chosen.empty()) return;  // cancelled: nothing was asked to happen
    // The ticks are taken now, after the chooser has closed.
    const TransferOutcome written =
        exportSettings(*settings, tickedGroups(), pathOf(chosen), services().language);
    if (!written.done) return sayFailed(true, written.reason);
    surface().setText(ids::kTransferResult,
                      message(services().language, MessageId::TransferExported));
}

// The ticks play no part here. The current settings are read only after a file is picked and serve
// as the base importSettings() works from, so cancelling touches nothing.
void CSETTINGS::onImport() {
    dialogkit::OpenFilesRequest request;
    request.filter = message(services().language, MessageId::TransferFilter);
    const dialogkit::OpenFilesResult chosen = services().files.openFiles(request);
    if (chosen.outcome == dialogkit::OpenFilesResult::Outcome::Cancelled) return;
    // A chosen outcome without paths is treated as a failure too, which keeps front() below from
    // being called on an empty list.
    if (chosen.outcome == dialogkit::OpenFilesResult::Outcome::Failed || chosen.paths.empty())
        return sayFailed(false, message(services().language, MessageId::TransferChooserFailed));
    const std::optional<TransferredSettings> current = target_.read();
    if (!current)
        return sayFailed(false, message(services().language, MessageId::TransferPagesRefused));
    // Passed to importSettings() to be filled, and used only when no settings come back.
    std::u16string reason;
    const std::optional<TransferredSettings> changed =
        importSettings(*current, pathOf(chosen.paths.front()), services().language, reason);
    if (!changed) return sayFailed(false, reason);
    // Reached only after a successful import; each earlier return leaves show() uncalled.
    target_.show(*changed);
    surface().setText(ids::kTransferResult,
                      message(services().language, MessageId::TransferImported));
}

}  // namespace marvex::settings_transfer
