#include "dialog_templates.h"

#include <algorithm>
#include <array>

#include "dialogkit/translated_template.h"
#include "kolbrin_ids.h"
#include "mod_panel_ids.h"
#include "mod_texts.h"
#include "shared_labels.h"

namespace kolbrin {
namespace {

using namespace dialogkit;
using namespace ids;

constexpr FontSpec kDialogFont{u"MS Shell Dlg", 9};

// The lists get their entries from the catalog at start-up; the slider, the progress bar,
// the enabled and shown states are set there too (CMarvexDlg::onInitDialog).
constexpr ControlSpec kMainControls[] = {
    {kLeadersGroup, ControlKind::GroupBox, {4, 0, 192, 223}, u"将领"},
    {kStyleGroup, ControlKind::GroupBox, {9, 10, 179, 23}, u"名字风格"},
    // Hidden labels name the boxes and lists that no label shows before (control_names.h).
    {kNoId, ControlKind::Label, {43, 17, 48, 12}, u"名字风格", kHidden},
    {kStyleList, ControlKind::DropDownList, {43, 17, 48, 30}},
    {kSurnameOnly, ControlKind::CheckBox, {116, 19, 57, 10}, u"仅姓不含名字"},
    {kCountryGroup, ControlKind::GroupBox, {9, 34, 179, 25}, u"国家"},
    {kNoId, ControlKind::Label, {43, 42, 48, 14}, u"国家", kHidden},
    {kCountryTag, ControlKind::Edit, {43, 42, 48, 14}},
    {kRequireKnownTag, ControlKind::CheckBox, {116, 43, 50, 10}, u"兼容自建国"},
    {kSkillGroup, ControlKind::GroupBox, {9, 61, 179, 51}, u"技能"},
    {kNoId, ControlKind::Label, {14, 70, 96, 25}, u"技能", kHidden},
    {kSkillSlider, ControlKind::Slider, {14, 70, 96, 25}, {}, kTicksBoth},
    {kNoOldGuard, ControlKind::CheckBox, {116, 67, 50, 10}, u"没有保守派"},
    {kSkillBeforeName, ControlKind::CheckBox, {116, 81, 71, 10}, u"资质显示在姓名前"},
    {kNoId, ControlKind::Label, {43, 96, 48, 14}, u"技能", kHidden},
    {kSkillEdit, ControlKind::Edit, {43, 96, 48, 14}},
    {kFtmCompatible, ControlKind::CheckBox, {116, 95, 70, 10}, u"将领特技兼容FTM"},
    {kPictureGroup, ControlKind::GroupBox, {9, 112, 179, 23}, u"图片"},
    {kNoId, ControlKind::Label, {43, 118, 48, 14}, u"图片", kHidden},
    {kPictureBase, ControlKind::Edit, {43, 118, 48, 14}},
    {kSamePortrait, ControlKind::CheckBox, {96, 119, 89, 10}, u"所有将领使用同一张肖像"},
    {kCountsGroup, ControlKind::GroupBox, {9, 139, 103, 77}, u"手动输入数量"},
    // The mode boxes show no caption; hidden labels name them after what they switch.
    {kNoId, ControlKind::Label, {57, 139, 12, 10}, u"手动输入数量", kHidden},
    {kManualCounts, ControlKind::CheckBox, {57, 139, 12, 10}},
    {kNoId, ControlKind::LabelNoWrap, {13, 155, 35, 14}, u"陆军个数："},
    {kLandCount, ControlKind::Edit, {49, 153, 40, 14}},
    {kNoId, ControlKind::LabelNoWrap, {13, 173, 35, 14}, u"空军个数："},
    {kAirCount, ControlKind::Edit, {49, 171, 40, 14}},
    {kNoId, ControlKind::LabelNoWrap, {13, 191, 35, 14}, u"海军个数："},
    {kSeaCount, ControlKind::Edit, {49, 189, 40, 14}},
    {kByIdGroup, ControlKind::GroupBox, {116, 139, 148, 76}, u"使用ID生成"},
    {kNoId, ControlKind::Label, {162, 139, 12, 10}, u"使用ID生成", kHidden},
    {kByIdRange, ControlKind::CheckBox, {162, 139, 12, 10}},
    // The mod controls inside group 1032, in Tab order.
    {kNoId, ControlKind::LabelNoWrap, {120, 151, 38, 10}, modpanel::text::kFirstIdLabel},
    {modpanel::ids::kFirstId,
     ControlKind::Edit,
     {159, 149, 40, 12},
     {},
     0,
     modpanel::text::kFirstIdTip},
    {modpanel::ids::kNextFree,
     ControlKind::CheckBox,
     {202, 150, 58, 10},
     modpanel::text::kNextFreeShort,
     0,
     modpanel::text::kNextFreeTip},
    {kNoId, ControlKind::LabelNoWrap, {120, 165, 38, 10}, modpanel::text::kSeedLabel},
    {modpanel::ids::kSeed, ControlKind::Edit, {159, 163, 40, 12}, {}, 0, modpanel::text::kSeedTip},
    {modpanel::ids::kCheckIds,
     ControlKind::PushButton,
     {202, 163, 58, 12},
     modpanel::text::kCheckIds,
     kDisabled,
     modpanel::text::kCheckIdsTip},
    {kNoId, ControlKind::Label, {120, 177, 90, 35}, modpanel::text::kFoldersLabel, kHidden},
    {modpanel::ids::kFolderList,
     ControlKind::ListBox,
     {120, 177, 90, 35},
     {},
     kHScroll | kItemTips,
     modpanel::text::kFolderListTip},
    {modpanel::ids::kAddFolder,
     ControlKind::PushButton,
     {212, 177, 48, 11},
     modpanel::text::kAddFolder,
     0,
     modpanel::text::kAddFolderTip},
    {modpanel::ids::kRemoveFolder,
     ControlKind::PushButton,
     {212, 189, 48, 11},
     modpanel::text::kRemoveFolder,
     kDisabled,
     modpanel::text::kRemoveFolderTip},
    {modpanel::ids::kAddGameFolder,
     ControlKind::PushButton,
     {212, 201, 48, 11},
     modpanel::text::kAddGameFolder,
     kDisabled,
     modpanel::text::kAddGameFolderTip},
    // Long messages wrap, Chinese between characters, so every word of them can be read; a
    // preview keeps its lines whole (previewShown). Screen readers hear each new text.
    {kOutput, ControlKind::Label, {201, 5, 119, 133}, u"输出", kNoPrefix | kAnnounced},
    {kAbout, ControlKind::PushButton, {275, 159, 50, 14}, u"关于"},
    {kPreview, ControlKind::PushButton, {275, 173, 50, 14}, u"预览"},
    {kGenerate, ControlKind::PushButton, {275, 187, 50, 14}, u"生成"},
    {kExit, ControlKind::PushButton, {275, 203, 50, 14}, u"退出"},
    {kPreset, ControlKind::DefaultPushButton, {6, 228, 50, 14}, u"设置数据"},
    {kProgress, ControlKind::ProgressBar, {60, 228, 112, 14}, {}, kBorder},
    {kTypeList, ControlKind::DropDownList, {224, 223, 48, 14}},
};

constexpr DialogTemplate kMainDialogTemplate{kMainDialog, DialogKind::Popup, u"Marvex", 325, 247,
                                             kDialogFont, kMainControls,     nullptr};

constexpr ControlSpec kAboutControls[] = {
    {kAboutIcon, ControlKind::Icon, {14, 14, 20, 20}, Caption::iconResource(kIconProgram)},
    // The layout's placeholders; onInitDialog replaces both before the box is first shown.
    {kAboutVersion, ControlKind::LabelNoWrap, {42, 14, 114, 8}, u"Marvex，1.0 版", kNoPrefix},
    {kAboutContact, ControlKind::Label, {42, 26, 114, 24}, u"版权所有 (C)"},
    {kAboutOk, ControlKind::DefaultPushButton, {58, 52, 50, 14}, u"确定"},
};

constexpr DialogTemplate kAboutDialogTemplate{
    kAboutDialog, DialogKind::Popup, u"关于 Marvex", 166, 80, kDialogFont, kAboutControls, nullptr};

constexpr TextPair kMainEnglish[] = {
    {u"将领", u"Leaders"},
    {u"名字风格", u"Names"},
    {u"仅姓不含名字", u"Surnames"},
    {u"国家", u"Country"},
    {u"兼容自建国", u"Any tag"},
    {u"技能", u"Skill"},
    {u"没有保守派", u"-old_guard"},
    {u"资质显示在姓名前", u"Skill in name"},
    {u"将领特技兼容FTM", u"FTM traits"},
    {u"图片", u"Picture"},
    {u"所有将领使用同一张肖像", u"Same portrait for all"},
    {u"手动输入数量", u"Counts"},
    {u"陆军个数：", u"Land:"},
    {u"空军个数：", u"Air:"},
    {u"海军个数：", u"Naval:"},
    {u"使用ID生成", u"By ID"},
    // The mod controls' words, shared with Marvex.
    {modpanel::text::kFirstIdLabel, modpanel::text::english::kFirstIdLabel},
    {modpanel::text::kNextFreeShort, modpanel::text::english::kNextFreeShort},
    {modpanel::text::kSeedLabel, modpanel::text::english::kSeedLabel},
    {modpanel::text::kFoldersLabel, modpanel::text::english::kFoldersLabel},
    {modpanel::text::kCheckIds, modpanel::text::english::kCheckIds},
    {modpanel::text::kAddFolder, modpanel::text::english::kAddFolder},
    {modpanel::text::kRemoveFolder, modpanel::text::english::kRemoveFolder},
    {modpanel::text::kAddGameFolder, modpanel::text::english::kAddGameFolder},
    {modpanel::text::kFirstIdTip, modpanel::text::english::kFirstIdTip},
    {modpanel::text::kNextFreeTip, modpanel::text::english::kNextFreeTip},
    {modpanel::text::kSeedTip, modpanel::text::english::kSeedTip},
    {modpanel::text::kFolderListTip, modpanel::text::english::kFolderListTip},
    {modpanel::text::kAddFolderTip, modpanel::text::english::kAddFolderTip},
    {modpanel::text::kRemoveFolderTip, modpanel::text::english::kRemoveFolderTip},
    {modpanel::text::kAddGameFolderTip, modpanel::text::english::kAddGameFolderTip},
    {modpanel::text::kCheckIdsTip, modpanel::text::english::kCheckIdsTip},
    {u"输出", u"Output"},
    {u"关于", u"About"},
    {u"预览", u"Preview"},
    {u"生成", u"Generate"},
    {u"退出", u"Exit"},
    {u"设置数据", u"Preset"},
};

constexpr TextPair kAboutEnglish[] = {
    {u"关于 Marvex", u"About Marvex"},
    {u"Marvex，1.0 版", u"Marvex, version 1.0"},
    {u"版权所有 (C)", u"Copyright (C)"},
    {u"确定", u"OK"},
};

constexpr MenuItemSpec kLanguageItems[] = {
    {kCmdChinese, catalog::texts::kChineseLanguageItem, MenuItemKind::Radio},
    {kCmdEnglish, catalog::texts::kEnglishLanguageItem, MenuItemKind::Radio},
};

}  // namespace

const DialogTemplate& mainDialogTemplate(Language language) {
    static const TranslatedTemplate english(kMainDialogTemplate, kMainEnglish);
    return language == Language::English ? english.get() : kMainDialogTemplate;
}
const DialogTemplate& aboutDialogTemplate(Language language) {
    static const TranslatedTemplate english(kAboutDialogTemplate, kAboutEnglish);
    return language == Language::English ? english.get() : kAboutDialogTemplate;
}

LanguageMenu::LanguageMenu(Language current) {
    static_assert(std::size(kLanguageItems) == std::tuple_size_v<decltype(items_)>);
    std::copy(std::begin(kLanguageItems), std::end(kLanguageItems), items_.begin());
    items_[0].checked = current == Language::Chinese;
    items_[1].checked = current == Language::English;
}

MenuSpec LanguageMenu::menu() const {
    return {catalog::texts::kLanguageMenuCaption, items_};
}

}  // namespace kolbrin
