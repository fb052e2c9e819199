// Dialog 153, CMusicFiles (dialog units), and menu 157.
#include "music/music_files_template.h"

#include "dialogkit/messages.h"
#include "marvex_ids.h"

namespace marvex::music {
namespace {

using namespace dialogkit;
using K = ControlKind;
using M = MessageId;
using leadercore::Language;

template <Language L>
constexpr ControlSpec kControls[] = {
    // Long names scroll sideways, and a tip shows a name the edge cuts.
    {ids::kMusicTree, K::TreeView, {7, 4, 167, 166}, {}, kTreeItemTips | kHScroll},
    {ids::kFactorHint, K::Label, {198, 10, 113, 8}, say<L>(M::MusicFactorHint)},
    // Lines scroll sideways instead of wrapping; Enter stays the dialog's.
    {ids::kFactorCode, K::MultiLineEdit, {198, 23, 113, 87}, {}, kHScroll},
    {ids::kMusicSaveToList, K::PushButton, {261, 130, 50, 14}, say<L>(M::MusicSaveToList)},
    {ids::kMusicOutputFile, K::PushButton, {261, 145, 50, 14}, say<L>(M::MusicOutputFile)},
    {ids::kMusicBack, K::PushButton, {261, 160, 50, 14}, say<L>(M::MusicBack)},
};

template <Language L>
constexpr DialogTemplate kDialog{ids::kMusicFilesDialog, DialogKind::Popup, u"Dialog", 316, 185,
                                 {u"MS Shell Dlg", 8},   kControls<L>};

template <Language L>
constexpr MenuItemSpec kTreeMenuItems[] = {
    {ids::kCmdMusicAdd, say<L>(M::MusicAdd)},
    {ids::kCmdMusicDelete, say<L>(M::MusicDelete)},
};
// The menu keeps its resource name in every language.
template <Language L>
constexpr MenuSpec kTreeMenu{u"CMFILETREE", kTreeMenuItems<L>};

}  // namespace

const DialogTemplate& musicFilesTemplate(leadercore::Language language) {
    return leadercore::inLanguage(language, kDialog<Language::Chinese>, kDialog<Language::English>);
}
const MenuSpec& musicTreeMenu(leadercore::Language language) {
    return leadercore::inLanguage(language, kTreeMenu<Language::Chinese>,
                                  kTreeMenu<Language::English>);
}

}  // namespace marvex::music
