/*
 * Lays out the main dialog and the About box as compile-time tables and builds the language menu.
 * Each table is a template over the language: the rows, numbers and places are shared, and say<L>
 * picks the caption. A dialog template points to the control table of its own language, and the
 * two accessors choose between the finished constants at run time. The language menu works
 * differently: it copies a constant table into an object and marks the current language there.
 */
#include "dialog_templates.h"

#include <algorithm>
#include <array>

#include "catalog/shared_labels.h"
#include "dialogkit/messages.h"
#include "kolbrin_ids.h"
#include "modpanel/mod_panel_ids.h"

namespace kolbrin {
namespace {

using namespace dialogkit;
using namespace ids;
using M = MessageId;

// Both dialogs use this font in both languages. The rectangles in the tables are not pixels
// (onPaint converts the dialog's size with toPixels); where the platform derives dialog units from
// the font, as Windows does, a change here resizes every control.
constexpr FontSpec kDialogFont{u"MS Shell Dlg", 9};

// The lists get their entries from the catalog at start-up; the slider, the progress bar,
// the enabled and shown states are set there too (CMarvexDlg::onInitDialog).
template <Language L>
constexpr ControlSpec kMainControls[] = {
    {kLeadersGroup, ControlKind::GroupBox, {4, 0, 192, 223}, say<L>(M::LeadersGroup)},
    {kStyleGroup, ControlKind::GroupBox, {9, 10, 179, 23}, say<L>(M::NameStyle)},
    // Hidden labels name the boxes and lists that no label shows before (control_names.h).
    {kNoId, ControlKind::Label, {43, 17, 48, 12}, say<L>(M::NameStyle), kHidden},
    {kStyleList, ControlKind::DropDownList, {43, 17, 48, 30}},
    {kSurnameOnly, ControlKind::CheckBox, {116, 19, 57, 10}, say<L>(M::SurnameOnly)},
    {kCountryGroup, ControlKind::GroupBox, {9, 34, 179, 25}, say<L>(M::Country)},
    {kNoId, ControlKind::Label, {43, 42, 48, 14}, say<L>(M::Country), kHidden},
    {kCountryTag, ControlKind::Edit, {43, 42, 48, 14}},
    {kRequireKnownTag, ControlKind::CheckBox, {116, 43, 50, 10}, say<L>(M::RequireKnownTag)},
    {kSkillGroup, ControlKind::GroupBox, {9, 61, 179, 51}, say<L>(M::Skill)},
    {kNoId, ControlKind::Label, {14, 70, 96, 25}, say<L>(M::Skill), kHidden},
    {kSkillSlider, ControlKind::Slider, {14, 70, 96, 25}, {}, kTicksBoth},
    {kNoOldGuard, ControlKind::CheckBox, {116, 67, 50, 10}, say<L>(M::NoOldGuard)},
    {kSkillBeforeName, ControlKind::CheckBox, {116, 81, 71, 10}, say<L>(M::SkillBeforeName)},
    {kNoId, ControlKind::Label, {43, 96, 48, 14}, say<L>(M::Skill), kHidden},
    {kSkillEdit, ControlKind::Edit, {43, 96, 48, 14}},
    {kFtmCompatible, ControlKind::CheckBox, {116, 95, 70, 10}, say<L>(M::FtmCompatible)},
    {kPictureGroup, ControlKind::GroupBox, {9, 112, 179, 23}, say<L>(M::Picture)},
    {kNoId, ControlKind::Label, {43, 118, 48, 14}, say<L>(M::Picture), kHidden},
    {kPictureBase, ControlKind::Edit, {43, 118, 48, 14}},
    {kSamePortrait, ControlKind::CheckBox, {96, 119, 89, 10}, say<L>(M::SamePortrait)},
    {kCountsGroup, ControlKind::GroupBox, {9, 139, 103, 77}, say<L>(M::CountsGroup)},
    // The mode boxes show no caption; hidden labels name them after what they switch.
    {kNoId, ControlKind::Label, {57, 139, 12, 10}, say<L>(M::CountsGroup), kHidden},
    {kManualCounts, ControlKind::CheckBox, {57, 139, 12, 10}},
    {kNoId, ControlKind::LabelNoWrap, {13, 155, 35, 14}, say<L>(M::LandCount)},
    {kLandCount, ControlKind::Edit, {49, 153, 40, 14}},
    {kNoId, ControlKind::LabelNoWrap, {13, 173, 35, 14}, say<L>(M::AirCount)},
    {kAirCount, ControlKind::Edit, {49, 171, 40, 14}},
    {kNoId, ControlKind::LabelNoWrap, {13, 191, 35, 14}, say<L>(M::SeaCount)},
    {kSeaCount, ControlKind::Edit, {49, 189, 40, 14}},
    {kByIdGroup, ControlKind::GroupBox, {116, 139, 148, 76}, say<L>(M::ByIdGroup)},
    {kNoId, ControlKind::Label, {162, 139, 12, 10}, say<L>(M::ByIdGroup), kHidden},
    {kByIdRange, ControlKind::CheckBox, {162, 139, 12, 10}},
    // The mod controls inside group 1032, in Tab order.
    {kNoId, ControlKind::LabelNoWrap, {120, 151, 38, 10}, say<L>(M::FirstIdLabel)},
    {modpanel::ids::kFirstId, ControlKind::Edit, {159, 149, 40, 12}, {}, 0, say<L>(M::FirstIdTip)},
    {modpanel::ids::kNextFree,
     ControlKind::CheckBox,
     {202, 150, 58, 10},
     say<L>(M::NextFreeShort),
     0,
     say<L>(M::NextFreeTip)},
    {kNoId, ControlKind::LabelNoWrap, {120, 165, 38, 10}, say<L>(M::SeedLabel)},
    {modpanel::ids::kSeed, ControlKind::Edit, {159, 163, 40, 12}, {}, 0, say<L>(M::SeedTip)},
    {modpanel::ids::kCheckIds,
     ControlKind::PushButton,
     {202, 163, 58, 12},
     say<L>(M::CheckIds),
     kDisabled,
     say<L>(M::CheckIdsTip)},
    {kNoId, ControlKind::Label, {120, 177, 90, 35}, say<L>(M::FoldersLabel), kHidden},
    {modpanel::ids::kFolderList,
     ControlKind::ListBox,
     {120, 177, 90, 35},
     {},
     kHScroll | kItemTips,
     say<L>(M::FolderListTip)},
    {modpanel::ids::kAddFolder,
     ControlKind::PushButton,
     {212, 177, 48, 11},
     say<L>(M::AddFolder),
     0,
     say<L>(M::AddFolderTip)},
    {modpanel::ids::kRemoveFolder,
     ControlKind::PushButton,
     {212, 189, 48, 11},
     say<L>(M::RemoveFolder),
     kDisabled,
     say<L>(M::RemoveFolderTip)},
    {modpanel::ids::kAddGameFolder,
     ControlKind::PushButton,
     {212, 201, 48, 11},
     say<L>(M::AddGameFolder),
     kDisabled,
     say<L>(M::AddGameFolderTip)},
    // Long messages wrap, Chinese between characters, so every word of them can be read; a
    // preview keeps its lines whole (previewShown). Screen readers hear each new text.
    {kOutput, ControlKind::Label, {201, 5, 119, 133}, say<L>(M::Output), kNoPrefix | kAnnounced},
    {kAbout, ControlKind::PushButton, {275, 159, 50, 14}, say<L>(M::AboutButton)},
    {kPreview, ControlKind::PushButton, {275, 173, 50, 14}, say<L>(M::Preview)},
    {kGenerate, ControlKind::PushButton, {275, 187, 50, 14}, say<L>(M::Generate)},
    {kExit, ControlKind::PushButton, {275, 203, 50, 14}, say<L>(M::Exit)},
    {kPreset, ControlKind::DefaultPushButton, {6, 228, 50, 14}, say<L>(M::Preset)},
    {kProgress, ControlKind::ProgressBar, {60, 228, 112, 14}, {}, kBorder},
    {kTypeList, ControlKind::DropDownList, {224, 223, 48, 14}},
};

// The size has to enclose the rows above: the buttons at x 275 are 50 wide and end exactly at 325,
// and the lowest row ends at 228 + 14 = 242, five units above the bottom edge. A control moved
// further right or down needs a larger dialog.
template <Language L>
constexpr DialogTemplate kMainDialogTemplate{
    kMainDialog, DialogKind::Popup, say<L>(M::ProgramTitle), 325,
    247,         kDialogFont,       kMainControls<L>,        nullptr};

// Control numbers need to differ only within one dialog: kAboutOk is 1 here, as kPreset is in the
// main dialog.
template <Language L>
constexpr ControlSpec kAboutControls[] = {
    {kAboutIcon, ControlKind::Icon, {14, 14, 20, 20}, Caption::iconResource(kIconProgram)},
    // The layout's placeholders; onInitDialog replaces both before the box is first shown.
    {kAboutVersion,
     ControlKind::LabelNoWrap,
     {42, 14, 114, 8},
     say<L>(M::AboutVersionPlaceholder),
     kNoPrefix},
    {kAboutContact, ControlKind::Label, {42, 26, 114, 24}, say<L>(M::AboutCopyrightPlaceholder)},
    {kAboutOk, ControlKind::DefaultPushButton, {58, 52, 50, 14}, say<L>(M::AboutOk)},
};

// The OK button is centred by hand, (166 - 50) / 2 = 58, so a new width here needs a new x in its
// row.
template <Language L>
constexpr DialogTemplate kAboutDialogTemplate{
    kAboutDialog, DialogKind::Popup, say<L>(M::AboutTitle), 166,
    80,           kDialogFont,       kAboutControls<L>,     nullptr};

// The order is part of the contract: the constructor of LanguageMenu sets the checks by position,
// Chinese at 0 and English at 1. The command numbers are what connectHandlers binds and what
// onLanguage uses to move the bullet.
constexpr MenuItemSpec kLanguageItems[] = {
    {kCmdChinese, catalog::texts::kChineseLanguageItem, MenuItemKind::Radio},
    {kCmdEnglish, catalog::texts::kEnglishLanguageItem, MenuItemKind::Radio},
};

}  // namespace

// Chooses between two constants, so nothing is built per call. The main dialog asks at
// construction and again in onLanguage, which hands the other language's template to retranslate;
// both come from one row list, so they differ in their captions but not in control numbers, order
// or places.
const DialogTemplate& mainDialogTemplate(Language language) {
    return leadercore::inLanguage(language, kMainDialogTemplate<Language::Chinese>,
                                  kMainDialogTemplate<Language::English>);
}
const DialogTemplate& aboutDialogTemplate(Language language) {
    return leadercore::inLanguage(language, kAboutDialogTemplate<Language::Chinese>,
                                  kAboutDialogTemplate<Language::English>);
}

// The rows are copied because the checks depend on `current`, which is read only here. An object
// made before a switch of language keeps the old check: the context menu therefore builds a new
// one each time it opens, while the system menu, added once at start-up, has its checks moved by
// onLanguage.
LanguageMenu::LanguageMenu(Language current) {
    // Ties the table to the size of items_ in the header. A third language added to the table
    // alone would make the copy below run past the array, so it stops the build instead.
    static_assert(std::size(kLanguageItems) == std::tuple_size_v<decltype(items_)>);
    std::copy(std::begin(kLanguageItems), std::end(kLanguageItems), items_.begin());
    // For English this gives false at 0 and true at 1, so one bullet shows.
    items_[0].checked = current == Language::Chinese;
    items_[1].checked = current == Language::English;
}

// Keep the LanguageMenu alive while its MenuSpec is in use, in case the spec only refers to
// items_. Both callers in the main dialog pass the result on within the statement that creates the
// object, so the temporary lasts through the call.
MenuSpec LanguageMenu::menu() const {
    return {catalog::texts::kLanguageMenuCaption, items_};
}

}  // namespace kolbrin
