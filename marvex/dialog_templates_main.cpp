// Dialog 102 and its menu bar 170, as the resource lays them out (dialog units).
#include "dialog_templates.h"
#include "dialogkit/translated_template.h"
#include "marvex_ids.h"
#include "shared_labels.h"

namespace marvex {
namespace {

using namespace dialogkit;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {ids::kTabs, K::TabControl, {7, 9, 176, 140}},
    // Long messages wrap, Chinese between characters, so every word of them can be read; a
    // preview keeps its lines whole (previewShown). Screen readers hear each new text.
    {ids::kOutput, K::Label, {186, 6, 117, 131}, u"输出", kNoPrefix | kAnnounced},
    {ids::kByIdGroup, K::GroupBox, {187, 140, 56, 15}, u"使用ID生成"},
    // The mode boxes show no caption; hidden labels name them after what they switch.
    {kNoId, K::Label, {227, 141, 12, 10}, u"使用ID生成", kHidden},
    {ids::kByIdRange, K::CheckBox, {227, 141, 12, 10}},
    {ids::kCountsGroup, K::GroupBox, {6, 154, 243, 27}, u"手动输入数量"},
    {kNoId, K::Label, {55, 153, 12, 10}, u"手动输入数量", kHidden},
    {ids::kManualCounts, K::CheckBox, {55, 153, 12, 10}},
    {kNoId, K::Label, {9, 165, 35, 14}, u"陆军个数："},
    {ids::kLandCount, K::Edit, {45, 165, 40, 12}},
    {kNoId, K::Label, {88, 165, 35, 14}, u"空军个数："},
    {ids::kAirCount, K::Edit, {126, 165, 40, 12}},
    {kNoId, K::Label, {169, 165, 35, 14}, u"海军个数："},
    {ids::kSeaCount, K::Edit, {205, 165, 40, 12}},
    {ids::kProgress, K::ProgressBar, {75, 189, 137, 14}},
    {ids::kPreview, K::PushButton, {250, 171, 50, 14}, u"预览"},
    {ids::kGenerate, K::PushButton, {250, 185, 50, 14}, u"生成"},
    {ids::kExit, K::PushButton, {250, 199, 50, 14}, u"退出"},
    {ids::kPreset, K::DefaultPushButton, {10, 193, 50, 14}, u"设置数据"},
};

constexpr MenuItemSpec kFileMenu[] = {
    {ids::kCmdNew, u"新建(&N)"},
    {ids::kCmdOpen, u"打开(&O)"},
    {0, {}, MenuItemKind::Separator},
    {ids::kCmdExit, u"退出(&X)"},
};
constexpr MenuItemSpec kToolsMenu[] = {
    {ids::kCmdExportSettings, u"导出设置(&E)"},
    {ids::kCmdImportSettings, u"导入设置(&I)"},
    {ids::kCmdBuildMusic, u"生成音乐文件(&M)"},
    {0, {}, MenuItemKind::Separator},
    {ids::kCmdOptions, u"选项(&O)", MenuItemKind::Command, true},
};
constexpr MenuItemSpec kAboutMenu[] = {
    {ids::kCmdAbout, u"关于(&A)"},
};
constexpr MenuItemSpec kLanguageMenu[] = {
    {ids::kCmdChinese, catalog::texts::kChineseLanguageItem, MenuItemKind::Radio},
    {ids::kCmdEnglish, catalog::texts::kEnglishLanguageItem, MenuItemKind::Radio},
};
constexpr MenuSpec kMenus[] = {
    {u"文件(&F)", kFileMenu},
    {u"工具(&O)", kToolsMenu},
    {u"关于(&A)", kAboutMenu},
    {catalog::texts::kLanguageMenuCaption, kLanguageMenu},
};
constexpr MenuBarSpec kMenuBar{ids::kMainMenu, kMenus};

constexpr DialogTemplate kDialog{ids::kMainDialog,     DialogKind::Popup, u"Marvex", 303, 216,
                                 {u"MS Shell Dlg", 9}, kControls,         &kMenuBar};

constexpr TextPair kEnglish[] = {
    {u"输出", u"Output"},
    {u"使用ID生成", u"By ID"},
    {u"手动输入数量", u"Counts"},
    {u"陆军个数：", u"Land:"},
    {u"空军个数：", u"Air:"},
    {u"海军个数：", u"Naval:"},
    {u"预览", u"Preview"},
    {u"生成", u"Generate"},
    {u"退出", u"Exit"},
    {u"设置数据", u"Preset"},
    {u"文件(&F)", u"&File"},
    {u"新建(&N)", u"&New"},
    {u"打开(&O)", u"&Open"},
    {u"退出(&X)", u"E&xit"},
    {u"工具(&O)", u"T&ools"},
    {u"导出设置(&E)", u"&Export settings"},
    {u"导入设置(&I)", u"&Import settings"},
    {u"生成音乐文件(&M)", u"Build &music file"},
    {u"选项(&O)", u"O&ptions"},
    {u"关于(&A)", u"&About"},
};

}  // namespace

const DialogTemplate& mainDialogTemplate(Language language) {
    static const TranslatedTemplate english(kDialog, kEnglish);
    return language == Language::English ? english.get() : kDialog;
}

const MenuSpec& languageMenu() {
    return kMenus[std::size(kMenus) - 1];
}

}  // namespace marvex
