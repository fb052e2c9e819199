// Dialogs 146 to 151, the six settings pages inside the main dialog's tab control
// (dialog units of their 8-point font).
#include <array>

#include "dialog_templates.h"
#include "dialogkit/translated_template.h"
#include "marvex_ids.h"
#include "mod_panel_ids.h"
#include "mod_texts.h"

namespace marvex {
namespace {

using namespace dialogkit;
using K = ControlKind;

// Page 0 holds the mod controls; in Tab order, each label before its box.
constexpr ControlSpec kGlobalPage[] = {
    {kNoId, K::LabelNoWrap, {8, 10, 54, 10}, modpanel::text::kFirstIdLabel},
    {modpanel::ids::kFirstId, K::Edit, {64, 8, 60, 12}, {}, 0, modpanel::text::kFirstIdTip},
    {modpanel::ids::kNextFree,
     K::CheckBox,
     {8, 24, 164, 10},
     modpanel::text::kNextFree,
     0,
     modpanel::text::kNextFreeTip},
    {kNoId, K::LabelNoWrap, {8, 40, 54, 10}, modpanel::text::kSeedLabel},
    {modpanel::ids::kSeed, K::Edit, {64, 38, 108, 12}, {}, 0, modpanel::text::kSeedTip},
    {kNoId, K::LabelNoWrap, {8, 56, 110, 10}, modpanel::text::kFoldersLabel},
    {modpanel::ids::kFolderList,
     K::ListBox,
     {8, 67, 111, 50},
     {},
     kHScroll | kItemTips,
     modpanel::text::kFolderListTip},
    {modpanel::ids::kAddFolder,
     K::PushButton,
     {122, 67, 50, 12},
     modpanel::text::kAddFolder,
     0,
     modpanel::text::kAddFolderTip},
    {modpanel::ids::kRemoveFolder,
     K::PushButton,
     {122, 80, 50, 12},
     modpanel::text::kRemoveFolder,
     kDisabled,
     modpanel::text::kRemoveFolderTip},
    {modpanel::ids::kAddGameFolder,
     K::PushButton,
     {122, 93, 50, 12},
     modpanel::text::kAddGameFolder,
     kDisabled,
     modpanel::text::kAddGameFolderTip},
    {modpanel::ids::kCheckIds,
     K::PushButton,
     {122, 106, 50, 12},
     modpanel::text::kCheckIds,
     kDisabled,
     modpanel::text::kCheckIdsTip},
};

// Hidden labels name the boxes and lists that no label shows before (control_names.h).
constexpr ControlSpec kNamePage[] = {
    {kNoId, K::Label, {8, 8, 80, 90}, u"名字风格", kHidden},
    {ids::kNameStyleList, K::ListBox, {8, 8, 80, 90}},
    {ids::kNameGroup, K::GroupBox, {100, 6, 90, 62}, u"姓名"},
    {ids::kSurname, K::CheckBox, {108, 20, 76, 10}, Caption::catalog(text::kSurname), kChecked},
    {ids::kGivenName, K::CheckBox, {108, 34, 76, 10}, Caption::catalog(text::kGivenName), kChecked},
    {ids::kChineseCharacters,
     K::CheckBox,
     {108, 48, 76, 10},
     Caption::catalog(text::kChineseCharacters),
     kDisabled},
    {kNoId, K::Label, {8, 104, 80, 12}, u"未使用", kHidden},  // nothing fills or reads it
    {ids::kNameSpareEdit, K::Edit, {8, 104, 80, 12}},
};

constexpr ControlSpec kCountryPage[] = {
    {kNoId, K::Label, {8, 10, 60, 12}, u"国家代码", kHidden},
    {ids::kCountryTag, K::Edit, {8, 10, 60, 12}},
    {ids::kAllowCustomCountry,
     K::CheckBox,
     {76, 11, 100, 10},
     Caption::catalog(text::kAllowCustomCountry)},
};

constexpr ControlSpec kSkillPage[] = {
    {ids::kSkillLabel, K::Label, {8, 10, 80, 10}, Caption::catalog(text::kSkillMaximum)},
    {ids::kSkillSlider, K::Slider, {8, 24, 120, 20}, {}, kTicksBoth},
    {kNoId, K::Label, {136, 28, 30, 12}, Caption::catalog(text::kSkillMaximum), kHidden},
    {ids::kSkillEdit, K::Edit, {136, 28, 30, 12}},
    {ids::kSkillBeforeName,
     K::CheckBox,
     {8, 52, 140, 10},
     Caption::catalog(text::kSkillBeforeName),
     kChecked},
    {ids::kRandomiseSkill,
     K::CheckBox,
     {8, 66, 140, 10},
     Caption::catalog(text::kRandomiseSkill),
     kChecked | kDisabled},
};

constexpr ControlSpec kTraitPage[] = {
    {ids::kNoOldGuard, K::CheckBox, {8, 8, 100, 10}, Caption::catalog(text::kNoOldGuard)},
    {ids::kFtmCompatible, K::CheckBox, {8, 22, 100, 10}, Caption::catalog(text::kFtmCompatible)},
    {ids::kCustomTraitGroup,
     K::CheckBox,
     {8, 36, 120, 10},
     Caption::catalog(text::kCustomTraitGroup),
     kDisabled},
    {ids::kTraitCountLabel, K::Label, {8, 52, 80, 10}, Caption::catalog(text::kTraitCount)},
    {ids::kTraitSlider, K::Slider, {8, 62, 120, 20}, {}, kTicksBoth},
    {kNoId, K::Label, {136, 66, 30, 12}, Caption::catalog(text::kTraitCount), kHidden},
    {ids::kTraitCountShown, K::Edit, {136, 66, 30, 12}, {}, kDisabled},
    {ids::kDistributionGroup,
     K::GroupBox,
     {8, 86, 172, 32},
     Caption::catalog(text::kDistributionGroup)},
    {ids::kDistributionUniform,
     K::RadioButton,
     {14, 100, 52, 10},
     Caption::catalog(text::kDistributionUniform),
     kGroupStart | kChecked},
    {ids::kDistributionNormal,
     K::RadioButton,
     {68, 100, 52, 10},
     Caption::catalog(text::kDistributionNormal)},
    {ids::kDistributionNone,
     K::RadioButton,
     {122, 100, 52, 10},
     Caption::catalog(text::kDistributionNone)},
};

constexpr ControlSpec kPortraitPage[] = {
    {ids::kSequenceGroup, K::GroupBox, {6, 6, 86, 112}, Caption::catalog(text::kSequenceGroup)},
    {ids::kPortraitsGenerated,
     K::RadioButton,
     {12, 20, 70, 10},
     Caption::catalog(text::kPortraitsGenerated),
     kGroupStart | kChecked},
    {ids::kPortraitNumberLabel,
     K::Label,
     {12, 36, 76, 10},
     Caption::catalog(text::kPortraitNumber)},
    {ids::kPortraitNumber, K::Edit, {12, 48, 60, 12}, {}, kDisabled},
    {ids::kSamePortrait, K::CheckBox, {12, 66, 76, 10}, Caption::catalog(text::kSamePortrait)},
    {ids::kExistingGroup, K::GroupBox, {98, 6, 86, 112}, Caption::catalog(text::kExistingGroup)},
    {ids::kPortraitsFromSet,
     K::RadioButton,
     {104, 20, 70, 10},
     Caption::catalog(text::kPortraitsFromSet)},
    {ids::kPortraitSetLabel,
     K::Label,
     {104, 36, 70, 10},
     Caption::catalog(text::kPortraitSetLabel)},
    // The label above the list reads " reserved"; the list is named for what it holds.
    {kNoId, K::Label, {104, 48, 60, 62}, u"头像组", kHidden},
    {ids::kPortraitSetList, K::ListBox, {104, 48, 60, 62}},
};

constexpr FontSpec kPageFont{u"MS Shell Dlg", 8};

constexpr DialogTemplate page(int index, std::span<const ControlSpec> controls) {
    return DialogTemplate{
        ids::kFirstPageDialog + index, DialogKind::Child, {}, 200, 140, kPageFont, controls};
}

constexpr std::array<DialogTemplate, ids::kPageCount> kPages{
    page(0, kGlobalPage), page(1, kNamePage),  page(2, kCountryPage),
    page(3, kSkillPage),  page(4, kTraitPage), page(5, kPortraitPage),
};

// The other captions of the pages are catalog entries; the mod controls' words are shared
// with Kolbrin.
constexpr TextPair kEnglish[] = {
    {u"姓名", u"Name"},
    {u"名字风格", u"Name style"},
    {u"未使用", u"Unused"},
    {u"国家代码", u"Country tag"},
    {u"头像组", u"Portrait set"},
    {modpanel::text::kFirstIdLabel, modpanel::text::english::kFirstIdLabel},
    {modpanel::text::kNextFree, modpanel::text::english::kNextFree},
    {modpanel::text::kSeedLabel, modpanel::text::english::kSeedLabel},
    {modpanel::text::kFoldersLabel, modpanel::text::english::kFoldersLabel},
    {modpanel::text::kAddFolder, modpanel::text::english::kAddFolder},
    {modpanel::text::kRemoveFolder, modpanel::text::english::kRemoveFolder},
    {modpanel::text::kAddGameFolder, modpanel::text::english::kAddGameFolder},
    {modpanel::text::kCheckIds, modpanel::text::english::kCheckIds},
    {modpanel::text::kFirstIdTip, modpanel::text::english::kFirstIdTip},
    {modpanel::text::kNextFreeTip, modpanel::text::english::kNextFreeTip},
    {modpanel::text::kSeedTip, modpanel::text::english::kSeedTip},
    {modpanel::text::kFolderListTip, modpanel::text::english::kFolderListTip},
    {modpanel::text::kAddFolderTip, modpanel::text::english::kAddFolderTip},
    {modpanel::text::kRemoveFolderTip, modpanel::text::english::kRemoveFolderTip},
    {modpanel::text::kAddGameFolderTip, modpanel::text::english::kAddGameFolderTip},
    {modpanel::text::kCheckIdsTip, modpanel::text::english::kCheckIdsTip},
};

}  // namespace

const DialogTemplate& pageTemplate(int index, Language language) {
    static const std::array<TranslatedTemplate, ids::kPageCount> english{
        TranslatedTemplate(kPages[0], kEnglish), TranslatedTemplate(kPages[1], kEnglish),
        TranslatedTemplate(kPages[2], kEnglish), TranslatedTemplate(kPages[3], kEnglish),
        TranslatedTemplate(kPages[4], kEnglish), TranslatedTemplate(kPages[5], kEnglish),
    };
    const auto at = static_cast<std::size_t>(index);
    return language == Language::English ? english.at(at).get() : kPages.at(at);
}

}  // namespace marvex
