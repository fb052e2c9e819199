// Dialog 102 and its menu bar 170, as the resource lays them out (dialog units).
#include "catalog/shared_labels.h"
#include "dialog_templates.h"
#include "dialogkit/messages.h"
#include "marvex_ids.h"

namespace marvex {
namespace {

using namespace dialogkit;
using K = ControlKind;
using M = MessageId;

template <Language L>
constexpr ControlSpec kControls[] = {
    {ids::kTabs, K::TabControl, {7, 9, 176, 140}},
    // Long messages wrap, Chinese between characters, so every word of them can be read; a
    // preview keeps its lines whole (previewShown). Screen readers hear each new text.
    {ids::kOutput, K::Label, {186, 6, 117, 131}, say<L>(M::Output), kNoPrefix | kAnnounced},
    {ids::kByIdGroup, K::GroupBox, {187, 140, 56, 15}, say<L>(M::ByIdGroup)},
    // The mode boxes show no caption; hidden labels name them after what they switch.
    {kNoId, K::Label, {227, 141, 12, 10}, say<L>(M::ByIdGroup), kHidden},
    {ids::kByIdRange, K::CheckBox, {227, 141, 12, 10}},
    {ids::kCountsGroup, K::GroupBox, {6, 154, 243, 27}, say<L>(M::CountsGroup)},
    {kNoId, K::Label, {55, 153, 12, 10}, say<L>(M::CountsGroup), kHidden},
    {ids::kManualCounts, K::CheckBox, {55, 153, 12, 10}},
    {kNoId, K::Label, {9, 165, 35, 14}, say<L>(M::LandCount)},
    {ids::kLandCount, K::Edit, {45, 165, 40, 12}},
    {kNoId, K::Label, {88, 165, 35, 14}, say<L>(M::AirCount)},
    {ids::kAirCount, K::Edit, {126, 165, 40, 12}},
    {kNoId, K::Label, {169, 165, 35, 14}, say<L>(M::SeaCount)},
    {ids::kSeaCount, K::Edit, {205, 165, 40, 12}},
    {ids::kProgress, K::ProgressBar, {75, 189, 137, 14}},
    {ids::kPreview, K::PushButton, {250, 171, 50, 14}, say<L>(M::Preview)},
    {ids::kGenerate, K::PushButton, {250, 185, 50, 14}, say<L>(M::Generate)},
    {ids::kExit, K::PushButton, {250, 199, 50, 14}, say<L>(M::Exit)},
    {ids::kPreset, K::DefaultPushButton, {10, 193, 50, 14}, say<L>(M::Preset)},
};

template <Language L>
constexpr MenuItemSpec kFileMenu[] = {
    {ids::kCmdNew, say<L>(M::NewCommand)},
    {ids::kCmdOpen, say<L>(M::OpenCommand)},
    {0, {}, MenuItemKind::Separator},
    {ids::kCmdExit, say<L>(M::ExitCommand)},
};
template <Language L>
constexpr MenuItemSpec kToolsMenu[] = {
    {ids::kCmdExportSettings, say<L>(M::ExportSettingsCommand)},
    {ids::kCmdImportSettings, say<L>(M::ImportSettingsCommand)},
    {ids::kCmdBuildMusic, say<L>(M::BuildMusicCommand)},
    {0, {}, MenuItemKind::Separator},
    {ids::kCmdOptions, say<L>(M::OptionsCommand), MenuItemKind::Command, true},
};
template <Language L>
constexpr MenuItemSpec kAboutMenu[] = {
    {ids::kCmdAbout, say<L>(M::AboutMenu)},
};
// The same in every language, so that a reader of either finds it.
constexpr MenuItemSpec kLanguageMenu[] = {
    {ids::kCmdChinese, catalog::texts::kChineseLanguageItem, MenuItemKind::Radio},
    {ids::kCmdEnglish, catalog::texts::kEnglishLanguageItem, MenuItemKind::Radio},
};
template <Language L>
constexpr MenuSpec kMenus[] = {
    {say<L>(M::FileMenu), kFileMenu<L>},
    {say<L>(M::ToolsMenu), kToolsMenu<L>},
    {say<L>(M::AboutMenu), kAboutMenu<L>},
    {catalog::texts::kLanguageMenuCaption, kLanguageMenu},
};
template <Language L>
constexpr MenuBarSpec kMenuBar{ids::kMainMenu, kMenus<L>};

template <Language L>
constexpr DialogTemplate kDialog{
    ids::kMainDialog, DialogKind::Popup, say<L>(M::ProgramTitle), 303, 216, {u"MS Shell Dlg", 9},
    kControls<L>,     &kMenuBar<L>};

}  // namespace

const DialogTemplate& mainDialogTemplate(Language language) {
    return leadercore::inLanguage(language, kDialog<Language::Chinese>, kDialog<Language::English>);
}

const MenuSpec& languageMenu() {
    return kMenus<Language::Chinese>[std::size(kMenus<Language::Chinese>) - 1];
}

}  // namespace marvex
