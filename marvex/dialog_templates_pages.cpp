// Dialogs 146 to 151, the six settings pages inside the main dialog's tab control
// (dialog units of their 8-point font).
#include <array>

#include "dialog_templates.h"
#include "dialogkit/messages.h"
#include "marvex_ids.h"
#include "modpanel/mod_panel_ids.h"

namespace marvex {
namespace {

using namespace dialogkit;
using K = ControlKind;
using M = MessageId;

// Page 0 holds the mod controls; in Tab order, each label before its box.
template <Language L>
constexpr ControlSpec kGlobalPage[] = {
    {kNoId, K::LabelNoWrap, {8, 10, 54, 10}, say<L>(M::FirstIdLabel)},
    {modpanel::ids::kFirstId, K::Edit, {64, 8, 60, 12}, {}, 0, say<L>(M::FirstIdTip)},
    {modpanel::ids::kNextFree,
     K::CheckBox,
     {8, 24, 164, 10},
     say<L>(M::NextFree),
     0,
     say<L>(M::NextFreeTip)},
    {kNoId, K::LabelNoWrap, {8, 40, 54, 10}, say<L>(M::SeedLabel)},
    {modpanel::ids::kSeed, K::Edit, {64, 38, 108, 12}, {}, 0, say<L>(M::SeedTip)},
    {kNoId, K::LabelNoWrap, {8, 56, 110, 10}, say<L>(M::FoldersLabel)},
    {modpanel::ids::kFolderList,
     K::ListBox,
     {8, 67, 111, 50},
     {},
     kHScroll | kItemTips,
     say<L>(M::FolderListTip)},
    {modpanel::ids::kAddFolder,
     K::PushButton,
     {122, 67, 50, 12},
     say<L>(M::AddFolder),
     0,
     say<L>(M::AddFolderTip)},
    {modpanel::ids::kRemoveFolder,
     K::PushButton,
     {122, 80, 50, 12},
     say<L>(M::RemoveFolder),
     kDisabled,
     say<L>(M::RemoveFolderTip)},
    {modpanel::ids::kAddGameFolder,
     K::PushButton,
     {122, 93, 50, 12},
     say<L>(M::AddGameFolder),
     kDisabled,
     say<L>(M::AddGameFolderTip)},
    {modpanel::ids::kCheckIds,
     K::PushButton,
     {122, 106, 50, 12},
     say<L>(M::CheckIds),
     kDisabled,
     say<L>(M::CheckIdsTip)},
};

// Hidden labels name the boxes and lists that no label shows before (control_names.h).
template <Language L>
constexpr ControlSpec kNamePage[] = {
    {kNoId, K::Label, {8, 8, 80, 90}, say<L>(M::NameStyleList), kHidden},
    {ids::kNameStyleList, K::ListBox, {8, 8, 80, 90}},
    {ids::kNameGroup, K::GroupBox, {100, 6, 90, 62}, say<L>(M::NameGroup)},
    {ids::kSurname, K::CheckBox, {108, 20, 76, 10}, Caption::catalog(text::kSurname), kChecked},
    {ids::kGivenName, K::CheckBox, {108, 34, 76, 10}, Caption::catalog(text::kGivenName), kChecked},
    {ids::kChineseCharacters,
     K::CheckBox,
     {108, 48, 76, 10},
     Caption::catalog(text::kChineseCharacters),
     kDisabled},
    {kNoId, K::Label, {8, 104, 80, 12}, say<L>(M::Unused), kHidden},  // nothing fills or reads it
    {ids::kNameSpareEdit, K::Edit, {8, 104, 80, 12}},
};

// L is needed only for the hidden label; the check box names its caption by catalog number, so its
// row is the same in both languages. The hidden label must stay directly before the tag box, since
// the order of the rows is what ties a name to its control. CTab2 reaches both controls by these
// ids.
template <Language L>
constexpr ControlSpec kCountryPage[] = {
    {kNoId, K::Label, {8, 10, 60, 12}, say<L>(M::CountryTag), kHidden},
    {ids::kCountryTag, K::Edit, {8, 10, 60, 12}},
    {ids::kAllowCustomCountry,
     K::CheckBox,
     {76, 11, 100, 10},
     Caption::catalog(text::kAllowCustomCountry)},
};

// One table serves both languages, because every caption here is a catalog number. The visible
// label stands before the slider, so the edit box behind the slider gets a hidden label of its own
// with the same text; without it the box would have no name. The randomise box starts ticked and
// disabled, so it shows its state but cannot be changed while it stays so.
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

// Free of L for the same reason as the skill page. The three distribution buttons are one choice
// that begins at the row with kGroupStart, so the uniform one has to stay first; it is also the
// one chosen at the start. They stand 54 units apart at 14, 68 and 122, and the last ends at 122 +
// 52 = 174, inside the group box, which ends at 8 + 172 = 180. The count box is disabled, so the
// slider is the control the user moves.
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

// The two group boxes stand side by side, from 6 to 92 and from 98 to 184, but their radio buttons
// are a single choice: the first has kGroupStart, and the second, several rows later, has none and
// so still belongs to its group. A group start on the second would split them into two independent
// choices.
template <Language L>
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
    {kNoId, K::Label, {104, 48, 60, 62}, say<L>(M::PortraitSet), kHidden},
    {ids::kPortraitSetList, K::ListBox, {104, 48, 60, 62}},
};

// The main dialog is laid out at 9 points, so equal numbers there and here are not equal lengths:
// the 200 by 140 of a page cannot be compared directly with the 176 by 140 of the tab control. A
// change of size here rescales all six pages.
constexpr FontSpec kPageFont{u"MS Shell Dlg", 8};

// The dialog number is the first page's number plus the index, so index 3 gives 146 + 3 = 149. The
// span does not own its rows; they must be constants that live as long as the program, as the
// tables above are. All pages share one size, and their controls reach at most 190 across (the
// name group, 100 + 90) and 118 down (the trait and portrait groups).
constexpr DialogTemplate page(int index, std::span<const ControlSpec> controls) {
    return DialogTemplate{
        ids::kFirstPageDialog + index, DialogKind::Child, {}, 200, 140, kPageFont, controls};
}

// An entry's place is its tab index and must equal the number passed to page(): pageTemplate looks
// up by place, while the dialog number comes from the argument. Too few entries are not an error
// in themselves for std::array, so a larger kPageCount needs its new page added here by hand.
template <Language L>
constexpr std::array<DialogTemplate, ids::kPageCount> kPages{
    page(0, kGlobalPage<L>), page(1, kNamePage<L>), page(2, kCountryPage<L>),
    page(3, kSkillPage),     page(4, kTraitPage),   page(5, kPortraitPage<L>),
};

}  // namespace

// The bounds are checked by at(), which throws std::out_of_range. A negative index is caught as
// well, because -1 becomes a huge std::size_t.
const DialogTemplate& pageTemplate(int index, Language language) {
    const auto at = static_cast<std::size_t>(index);
    return leadercore::inLanguage(language, kPages<Language::Chinese>, kPages<Language::English>)
        .at(at);
}

}  // namespace marvex
