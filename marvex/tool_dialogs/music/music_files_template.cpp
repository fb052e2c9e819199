// Dialog 153, CMusicFiles (dialog units), and menu 157.
#include "music/music_files_template.h"

#include "dialogkit/translated_template.h"
#include "marvex_ids.h"

namespace marvex::music {
namespace {

using namespace dialogkit;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    // Long names scroll sideways, and a tip shows a name the edge cuts.
    {ids::kMusicTree, K::TreeView, {7, 4, 167, 166}, {}, kTreeItemTips | kHScroll},
    {ids::kFactorHint, K::Label, {198, 10, 113, 8}, u"静态"},
    // Lines scroll sideways instead of wrapping; Enter stays the dialog's.
    {ids::kFactorCode, K::MultiLineEdit, {198, 23, 113, 87}, {}, kHScroll},
    {ids::kMusicSaveToList, K::PushButton, {261, 130, 50, 14}, u"保存到列表"},
    {ids::kMusicOutputFile, K::PushButton, {261, 145, 50, 14}, u"输出到文件"},
    {ids::kMusicBack, K::PushButton, {261, 160, 50, 14}, u"返回"},
};

constexpr DialogTemplate kDialog{ids::kMusicFilesDialog, DialogKind::Popup, u"Dialog", 316, 185,
                                 {u"MS Shell Dlg", 8},   kControls};

constexpr MenuItemSpec kTreeMenuItems[] = {
    {ids::kCmdMusicAdd, u"添加"},
    {ids::kCmdMusicDelete, u"删除"},
};
constexpr MenuSpec kTreeMenu{u"CMFILETREE", kTreeMenuItems};

constexpr TextPair kEnglish[] = {
    {u"静态", u"Static"},
    {u"保存到列表", u"Save to list"},
    {u"输出到文件", u"Write file"},
    {u"返回", u"Back"},
};

constexpr MenuItemSpec kEnglishTreeMenuItems[] = {
    {ids::kCmdMusicAdd, u"Add"},
    {ids::kCmdMusicDelete, u"Delete"},
};
constexpr MenuSpec kEnglishTreeMenu{u"CMFILETREE", kEnglishTreeMenuItems};

}  // namespace

const DialogTemplate& musicFilesTemplate(leadercore::Language language) {
    static const TranslatedTemplate english(kDialog, kEnglish);
    return leadercore::inLanguage(language, kDialog, english.get());
}
const MenuSpec& musicTreeMenu(leadercore::Language language) {
    return leadercore::inLanguage(language, kTreeMenu, kEnglishTreeMenu);
}

}  // namespace marvex::music
