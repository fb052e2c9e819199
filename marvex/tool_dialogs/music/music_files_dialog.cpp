/*
 * Shows the picked files as a three-level tree, explains the selected item in the edit box and
 * writes the song file on request. The names must be filled in before the dialog opens, since the
 * tree is built once from them; the output button later writes the same list. The handlers tell
 * the kinds of item apart by two things, whether an item has a child and the number stored with
 * it.
 */
#include "music/music_files_dialog.h"

#include <filesystem>
#include <string_view>

#include "dialogkit/messages.h"
#include "files/path_text.h"
#include "marvex_ids.h"
#include "music/music_files_template.h"
#include "music/song_file.h"
#include "music/song_text.h"
#include "records/decimal_text.h"
#include "runview/run_texts.h"

namespace marvex::music {

using dialogkit::Event;
using dialogkit::MessageId;
using dialogkit::TreeItem;

namespace {

// Item data: the top item and the factor items hold 0, a file item its number of factors.
constexpr std::intptr_t kNoFactors = 0;
// Has to match the number of factor items buildTree() puts under each file, because
// onTreeSelection() shows this number as the count.
constexpr std::intptr_t kFactorsPerFile = 1;
// The tree's menu belongs to file items, whose factor counts lie in this range.
constexpr std::intptr_t kMenuFactorsLowest = 1;
constexpr std::intptr_t kMenuFactorsHighest = 5;

}  // namespace

CMusicFiles::CMusicFiles(const dialogkit::Services& services, leadercore::CodePage codePage)
    : DialogBase(services, musicFilesTemplate(services.language)), codePage_(codePage) {}

const char16_t* CMusicFiles::words(MessageId id) const {
    return dialogkit::message(services().language, id);
}

// A second call replaces the list instead of adding to it. Files of the same name from different
// folders both stay, as equal names.
void CMusicFiles::fillNames(std::span<const std::u16string> paths) {
    names_.clear();
    for (const std::u16string& path : paths) names_.push_back(bareFileName(path));
}

bool CMusicFiles::onInitDialog() {
    DialogBase::onInitDialog();
    auto& s = surface();
    s.setWindowIcon(ids::kIconProgram);
    s.setText(ids::kFactorHint, words(MessageId::MusicIndentHint));
    s.setText(ids::kFactorCode, words(MessageId::MusicFactorPrompt));
    // Built before the handlers are attached, so filling the tree cannot run onTreeSelection().
    buildTree();
    s.on(ids::kMusicTree, Event::SelectionChanged, [this] { onTreeSelection(); });
    s.on(ids::kMusicTree, Event::ContextMenu,
         [this](const dialogkit::EventArgs& args) { onTreeContextMenu(args); });
    // The box also carries hints written by onTreeSelection(); gaining focus wipes them, and they
    // return with the next change of selection.
    s.on(ids::kFactorCode, Event::FocusGained, [this] { surface().setText(ids::kFactorCode, {}); });
    s.on(ids::kMusicOutputFile, Event::Clicked, [this] { onOutputToFile(); });
    s.on(ids::kMusicBack, Event::Clicked, [this] { onCancel(); });
    // "保存到列表" and the menu's "添加" and "删除" keep nothing: the factor code never
    // reaches song.txt, so they have no handler.
    return true;
}

// For a.mp3 and b.mp3 the top item (0) holds a.mp3 (1) and b.mp3 (1), each with one factor item
// (0) below. Only the top item is expanded, so the files show at once.
void CMusicFiles::buildTree() {
    auto& s = surface();
    const TreeItem top = s.insertTreeItem(ids::kMusicTree, dialogkit::kTreeRoot,
                                          words(MessageId::MusicAllFiles), kNoFactors);
    for (const std::u16string& name : names_) {
        const TreeItem file = s.insertTreeItem(ids::kMusicTree, top, name, kFactorsPerFile);
        s.insertTreeItem(ids::kMusicTree, file, words(MessageId::MusicPlayFactor), kNoFactors);
    }
    s.expandTreeItem(ids::kMusicTree, top, true);
}

void CMusicFiles::onTreeSelection() {
    auto& s = surface();
    const TreeItem selected = s.selectedTreeItem(ids::kMusicTree);
    if (selected == 0) return;
    const std::intptr_t factors = s.treeItemData(ids::kMusicTree, selected);
    // The child test comes first because factor items and the top item both store 0. An item
    // without children counts as a factor, which also covers the top item when there are no files.
    if (s.treeChild(ids::kMusicTree, selected) == 0) {
        s.setEnabled(ids::kFactorCode, true);
        s.setText(ids::kFactorCode, words(MessageId::MusicFactorPromptTwoLines));
    } else if (factors == kNoFactors) {
        s.setText(ids::kFactorCode, words(MessageId::MusicClickEachFile));
        s.setEnabled(ids::kFactorCode, false);
    } else {
        const std::u16string count = leadercore::decimalText(factors);
        s.setText(ids::kFactorCode,
                  runview::fillText(words(MessageId::MusicFileFactors), {{u"count", count}}));
        s.setEnabled(ids::kFactorCode, false);
    }
}

// The menu follows the selected item, not the item under the cursor.
void CMusicFiles::onTreeContextMenu(const dialogkit::EventArgs& args) {
    auto& s = surface();
    const TreeItem selected = s.selectedTreeItem(ids::kMusicTree);
    if (selected == 0 || s.treeChild(ids::kMusicTree, selected) == 0) return;
    // The top item passes the child test but stores 0, below the lowest count, so it gets no menu.
    const std::intptr_t factors = s.treeItemData(ids::kMusicTree, selected);
    if (factors >= kMenuFactorsLowest && factors <= kMenuFactorsHighest)
        trackPopupMenu(musicTreeMenu(services().language), args.screenPos);
}

// The folder and the file name are joined as plain text, hence the separator folder_ must end in.
// The dialog closes only after a successful write; a failure warns and leaves it open for another
// try.
void CMusicFiles::onOutputToFile() {
    const std::filesystem::path file =
        leadercore::pathFromText(folder_ + std::u16string(kSongFileName));
    const SongFileResult result = writeSongFile(file, names_, codePage_);
    if (result.ok())
        endDialog(dialogkit::kIdOk);
    else
        services().prompter.warning(songFileWarning(result, services().language));
}

}  // namespace marvex::music
