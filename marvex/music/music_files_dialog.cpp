/*
 * Shows the chosen music files as a tree and writes song.txt from them. fillNames and setFolder
 * must run before the dialog opens: onInitDialog builds the tree from names_, and the output
 * button later joins folder_ with the file name. The tree handlers only steer the factor field and
 * the menu; what is typed there does not reach the file, which is made from names_ and codePage_
 * alone.
 */
#include "music/music_files_dialog.h"

#include <filesystem>
#include <string_view>

#include "decimal_text.h"
#include "marvex_ids.h"
#include "music/music_files_template.h"
#include "music/song_file.h"
#include "music/song_text.h"
#include "path_text.h"

namespace marvex::music {

using dialogkit::Event;
using dialogkit::TreeItem;

namespace {

constexpr std::u16string_view kIndentHint = u"不需要缩进";
constexpr std::u16string_view kFactorPrompt = u"请在此输入factor内的代码";
constexpr std::u16string_view kFactorPromptTwoLines = u"请在此输入factor\r\n内的代码";
constexpr std::u16string_view kClickEachFile = u"请单击每个mp3文件获得详情";
constexpr std::u16string_view kFileFactorsBefore = u"此节点有";
constexpr std::u16string_view kFileFactorsAfter = u"因素\r\n请双击mp3文件编辑\r\n播放因子";
constexpr std::u16string_view kAllFiles = u"所有mp3文件";
constexpr std::u16string_view kPlayFactor = u"播放因子";

// Item data: the top item and the factor items hold 0, a file item its number of factors.
constexpr std::intptr_t kNoFactors = 0;
// Matches the single factor child that buildTree gives each file; the number shown to the user
// comes from here, not from counting children.
constexpr std::intptr_t kFactorsPerFile = 1;
// The tree's menu belongs to file items, whose factor counts lie in this range.
constexpr std::intptr_t kMenuFactorsLowest = 1;
constexpr std::intptr_t kMenuFactorsHighest = 5;

}  // namespace

CMusicFiles::CMusicFiles(const dialogkit::Services& services, leadercore::CodePage codePage)
    : DialogBase(services, musicFilesTemplate()), codePage_(codePage) {}

// Replaces an earlier list and keeps the order of the paths, duplicates included, which is also
// the order of the blocks in song.txt. A path ending in music/a.mp3 is kept as a.mp3.
void CMusicFiles::fillNames(std::span<const std::u16string> paths) {
    names_.clear();
    for (const std::u16string& path : paths) names_.push_back(bareFileName(path));
}

bool CMusicFiles::onInitDialog() {
    DialogBase::onInitDialog();
    auto& s = surface();
    s.setWindowIcon(ids::kIconProgram);
    s.setText(ids::kFactorHint, kIndentHint);
    s.setText(ids::kFactorCode, kFactorPrompt);
    // The tree is filled before its handlers are attached, so inserting items cannot run
    // onTreeSelection.
    buildTree();
    s.on(ids::kMusicTree, Event::SelectionChanged, [this] { onTreeSelection(); });
    s.on(ids::kMusicTree, Event::ContextMenu,
         [this](const dialogkit::EventArgs& args) { onTreeContextMenu(args); });
    // Empties the field on every entry, so the prompt need not be deleted by hand; text typed
    // earlier goes too.
    s.on(ids::kFactorCode, Event::FocusGained, [this] { surface().setText(ids::kFactorCode, {}); });
    s.on(ids::kMusicOutputFile, Event::Clicked, [this] { onOutputToFile(); });
    s.on(ids::kMusicBack, Event::Clicked, [this] { onCancel(); });
    // "保存到列表" and the menu's "添加" and "删除" keep nothing: the factor code never
    // reaches song.txt, so they have no handler.
    return true;
}

void CMusicFiles::buildTree() {
    auto& s = surface();
    // Three levels: the top item, the files, and one factor under each. Two names give one top
    // item, two file items and two factor items.
    const TreeItem top =
        s.insertTreeItem(ids::kMusicTree, dialogkit::kTreeRoot, kAllFiles, kNoFactors);
    for (const std::u16string& name : names_) {
        const TreeItem file = s.insertTreeItem(ids::kMusicTree, top, name, kFactorsPerFile);
        s.insertTreeItem(ids::kMusicTree, file, kPlayFactor, kNoFactors);
    }
    // Expanded once its children exist; the file items stay closed.
    s.expandTreeItem(ids::kMusicTree, top, true);
}

void CMusicFiles::onTreeSelection() {
    auto& s = surface();
    const TreeItem selected = s.selectedTreeItem(ids::kMusicTree);
    if (selected == 0) return;
    const std::intptr_t factors = s.treeItemData(ids::kMusicTree, selected);
    // The child test comes first because factor items and the top item both hold 0; only the
    // missing child tells a factor item apart.
    if (s.treeChild(ids::kMusicTree, selected) == 0) {
        s.setEnabled(ids::kFactorCode, true);
        s.setText(ids::kFactorCode, kFactorPromptTwoLines);
    } else if (factors == kNoFactors) {
        s.setText(ids::kFactorCode, kClickEachFile);
        s.setEnabled(ids::kFactorCode, false);
    } else {
        std::u16string text(kFileFactorsBefore);
        // The number goes between the two halves, so a file item holding 1 reads 此节点有1因素.
        text += leadercore::decimalText(factors);
        text += kFileFactorsAfter;
        s.setText(ids::kFactorCode, text);
        s.setEnabled(ids::kFactorCode, false);
    }
}

// The menu follows the selected item, not the item under the cursor.
void CMusicFiles::onTreeContextMenu(const dialogkit::EventArgs& args) {
    auto& s = surface();
    const TreeItem selected = s.selectedTreeItem(ids::kMusicTree);
    // Factor items drop out here for want of a child. The top item has children but holds 0, so
    // the range test below turns it away, while a file item with 1 passes.
    if (selected == 0 || s.treeChild(ids::kMusicTree, selected) == 0) return;
    const std::intptr_t factors = s.treeItemData(ids::kMusicTree, selected);
    if (factors >= kMenuFactorsLowest && factors <= kMenuFactorsHighest)
        trackPopupMenu(musicTreeMenu(), args.screenPos);
}

void CMusicFiles::onOutputToFile() {
    // Plain joining with no separator added, so folder_ must already end in one.
    const std::filesystem::path file =
        leadercore::pathFromText(folder_ + std::u16string(kSongFileName));
    const SongFileResult result = writeSongFile(file, names_, codePage_);
    // Only a written file closes the dialog; after a refusal the warning appears and the list
    // stays open.
    if (result.ok())
        endDialog(dialogkit::kIdOk);
    else
        services().prompter.warning(songFileWarning(result));
}

}  // namespace marvex::music
