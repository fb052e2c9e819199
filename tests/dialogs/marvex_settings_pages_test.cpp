// Marvex's settings pages through the neutral input calls: what each page shows, the name,
// skill, trait and portrait rules, and what a tab switch gathers. The same cases hold on the
// Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "marvex_dialog_fixture.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using leadercore::GenerationSettings;
using Texts = std::vector<std::u16string>;

// Right-arrow presses that take the trait slider from its start at 3 to its top at 6.
constexpr int kTraitStepsToTheTop = 3;

// One number of the start snapshot. The pointer to member lets a single loop read every row from
// the same settings object, and the name tells which row failed. It fits only 32-bit integer
// members, so the country tag, a text, is checked on its own.
struct Field {
    const char* name;
    std::int32_t GenerationSettings::*member;
    std::int32_t expected;
};

// Gathering accepts the untouched window, with its empty tag and zero counts, and shows no box. An
// empty tag is refused when a run is started, not here.
TEST_F(MarvexDialog, GatheringTheStartStateGivesTheStartSnapshot) {
    EXPECT_TRUE(dialog.gatherSettings());
    const GenerationSettings& s = dialog.settings();
    const Field fields[] = {
        {"nameStyle", &GenerationSettings::nameStyle, 0},
        {"nameMode", &GenerationSettings::nameMode, 0},
        {"givenNameChecked", &GenerationSettings::givenNameChecked, 1},
        {"allowCustomCountry", &GenerationSettings::allowCustomCountry, 0},
        {"skillCeiling", &GenerationSettings::skillCeiling, 3},
        {"skillBeforeName", &GenerationSettings::skillBeforeName, 1},
        {"noOldGuard", &GenerationSettings::noOldGuard, 0},
        {"ftmCompatible", &GenerationSettings::ftmCompatible, 0},
        {"customTraitGroup", &GenerationSettings::customTraitGroup, 0},
        {"maxTraitCount", &GenerationSettings::maxTraitCount, 3},
        {"traitDistribution", &GenerationSettings::traitDistribution, 0},
        {"portraitMode", &GenerationSettings::portraitMode, 0},
        {"portraitSet", &GenerationSettings::portraitSet, 0},
        {"samePortrait", &GenerationSettings::samePortrait, 0},
        {"portraitNumber", &GenerationSettings::portraitNumber, 590000},
        {"firstId", &GenerationSettings::firstId, 590000},
        {"lastId", &GenerationSettings::lastId, 590000},
        {"landCount", &GenerationSettings::landCount, 0},
        {"airCount", &GenerationSettings::airCount, 0},
        {"seaCount", &GenerationSettings::seaCount, 0},
        {"manualCounts", &GenerationSettings::manualCounts, 1},
        {"byIdRange", &GenerationSettings::byIdRange, 0},
    };
    for (const Field& f : fields) EXPECT_EQ(s.*f.member, f.expected) << f.name;
    EXPECT_EQ(s.countryTag, u"");
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

TEST_F(MarvexDialog, PagesShowTheirCatalogCaptionsAndLists) {
    EXPECT_EQ(page(1).text(ids::kSurname), u"姓");
    EXPECT_EQ(page(1).text(ids::kGivenName), u"名字");
    EXPECT_EQ(page(1).itemCount(ids::kNameStyleList), 7);
    EXPECT_EQ(page(1).currentIndex(ids::kNameStyleList), 0);
    EXPECT_EQ(page(2).text(ids::kAllowCustomCountry), u"兼容自建国");
    EXPECT_EQ(page(3).text(ids::kSkillEdit), u"3");
    EXPECT_EQ(page(3).range(ids::kSkillSlider), std::make_pair(0, 10));
    EXPECT_FALSE(page(3).isEnabled(ids::kRandomiseSkill));
    // The slider starts at 3, so the top at 6 is three steps away, which is the number of key
    // presses the trait slider test uses.
    EXPECT_EQ(page(4).range(ids::kTraitSlider), std::make_pair(1, 6));
    EXPECT_EQ(page(4).text(ids::kDistributionNone), u"没有分布");
    EXPECT_EQ(page(5).text(ids::kPortraitSetLabel), u" reserved");
    const Texts sets{u"GER", u"ENG", u"SOV", u"USA", u"JAP"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(page(5).itemText(ids::kPortraitSetList, i), sets[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(page(5).text(ids::kPortraitNumber), u"590000");
    // The number box stays disabled until the option to use one portrait for all is ticked.
    EXPECT_FALSE(page(5).isEnabled(ids::kPortraitNumber));
}

// The input of one case first, then what the page must show, then what gathering must store. The
// style list must not be empty, because its last entry is also the style expected in the settings.
struct NameCase {
    const char* name;
    std::vector<int> styles;  // rows clicked in list 1054, in order
    bool uncheckGivenName;    // then a click on 1060
    bool surnameChecked, surnameEnabled, givenChecked, givenEnabled, chineseChecked;
    std::int32_t nameMode, givenNameChecked;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the case
// type; without it a failure would print the raw bytes of the case.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class NameRules : public MarvexDialog, public ::testing::WithParamInterface<NameCase> {};

TEST_P(NameRules, StyleDecidesTheNameParts) {
    const NameCase& c = GetParam();
    choosePage(1);
    for (int style : c.styles) user::chooseRow(page(1), ids::kNameStyleList, style);
    // A click toggles, so this clears the given name only if the last style left it ticked and
    // enabled, as the Chinese and German rows do.
    if (c.uncheckGivenName) user::click(page(1), ids::kGivenName);
    auto& p = page(1);
    EXPECT_EQ(p.checkState(ids::kSurname) == 1, c.surnameChecked);
    EXPECT_EQ(p.isEnabled(ids::kSurname), c.surnameEnabled);
    EXPECT_EQ(p.checkState(ids::kGivenName) == 1, c.givenChecked);
    EXPECT_EQ(p.isEnabled(ids::kGivenName), c.givenEnabled);
    EXPECT_EQ(p.checkState(ids::kChineseCharacters) == 1, c.chineseChecked);
    // Disabled under every style tried here: the box shows what the style decided and is not the
    // user's to change.
    EXPECT_FALSE(p.isEnabled(ids::kChineseCharacters));
    // The settings follow the controls only when they are gathered, so this comes before the
    // stored values are read.
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().nameStyle, c.styles.back());
    EXPECT_EQ(dialog.settings().nameMode, c.nameMode);
    EXPECT_EQ(dialog.settings().givenNameChecked, c.givenNameChecked);
}

// Order matters, which is why some cases click two styles. Swedish (4) leaves the surname alone
// ticked and locks both boxes. English (0) after it ticks the given name and unlocks both, while
// Chinese (6) after it ticks the given name but leaves both locked; Chinese after English leaves
// them enabled. Mode 2 goes with a surname alone, mode 0 with both parts.
INSTANTIATE_TEST_SUITE_P(
    Styles, NameRules,
    ::testing::Values(
        NameCase{"Swedish", {4}, false, true, false, false, false, false, 2, 0},
        NameCase{"Ukrainian", {5}, false, true, false, false, false, false, 2, 0},
        NameCase{"SwedishThenEnglish", {4, 0}, false, true, true, true, true, false, 0, 1},
        NameCase{"SwedishThenChinese", {4, 6}, false, true, false, true, false, true, 0, 1},
        NameCase{"EnglishThenChinese", {0, 6}, false, true, true, true, true, true, 0, 1},
        NameCase{"ChineseWithoutGivenName", {6}, true, true, true, false, true, true, 2, 0},
        NameCase{"GermanGivenNameOff", {1}, true, true, true, false, true, false, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// At least one name part has to stay ticked. The page enforces this by putting the tick back on
// the box just cleared, so which part remains depends on the order of the clicks: the surname
// first, the given name at the end.
TEST_F(MarvexDialog, TheOnlyCheckedNamePartCannotBeCleared) {
    choosePage(1);
    user::click(page(1), ids::kGivenName);  // given name off, surname stays
    user::click(page(1), ids::kSurname);    // undone at once
    EXPECT_EQ(page(1).checkState(ids::kSurname), 1);
    EXPECT_EQ(page(1).checkState(ids::kGivenName), 0);
    user::click(page(1), ids::kGivenName);  // both on again
    user::click(page(1), ids::kSurname);    // surname off: given name only
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().nameMode, leadercore::kGivenNameOnly);
}

// The slider value is checked twice, as the slider's position and as the skill ceiling gathered
// afterwards, so the control and the stored setting cannot drift apart unnoticed.
struct SkillCase {
    const char* name;
    const char16_t* typed;  // key by key over the selected text
    std::int32_t slider;
    const char16_t* shown;
    bool warns;
};

void PrintTo(const SkillCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillEdit : public MarvexDialog, public ::testing::WithParamInterface<SkillCase> {};

TEST_P(SkillEdit, SliderAndEditEndInStep) {
    const SkillCase& c = GetParam();
    choosePage(3);
    // The keys arrive one by one and the edit reacts to each text in between, not just to the
    // finished one.
    user::retype(page(3), ids::kSkillEdit, c.typed);
    user::settle();
    EXPECT_EQ(page(3).position(ids::kSkillSlider), c.slider);
    EXPECT_EQ(page(3).text(ids::kSkillEdit), c.shown);
    EXPECT_EQ(!fakes.prompter.boxes.empty(), c.warns);
    if (c.warns) {
        // Only the first warning's wording is checked, so a case may warn more than once and still
        // pass.
        EXPECT_EQ(fakes.prompter.texts().front(), u"请输入一个整数。");
    }
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().skillCeiling, c.slider);
}

// Numbers above the range are pulled to 10 silently, while text that is no number warns and brings
// back the last good value, 3. For "-3" the lone minus is refused and 3 restored; the key 3 then
// joins it as 33, which is pulled down to 10.
INSTANTIATE_TEST_SUITE_P(
    Typed, SkillEdit,
    ::testing::Values(SkillCase{"InRange", u"7", 7, u"7", false},
                      SkillCase{"AboveTheTop", u"15", 10, u"10", false},
                      // Typed key by key, the lone minus comes first and is refused.
                      SkillCase{"TypedBelowTheBottom", u"-3", 10, u"10", true},
                      SkillCase{"Emptied", u"", 3, u"3", true},
                      SkillCase{"LoneMinus", u"-", 3, u"3", true},
                      SkillCase{"Letter", u"x", 3, u"3", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The other direction of the link: each key press moves the slider by one, so two presses from the
// start at 3 must show 5 in the edit.
TEST_F(MarvexDialog, MovingTheSkillSliderShowsItsPositionInTheEdit) {
    choosePage(3);
    user::pressRight(page(3), ids::kSkillSlider);
    user::pressRight(page(3), ids::kSkillSlider);
    EXPECT_EQ(page(3).text(ids::kSkillEdit), u"5");
}

TEST_F(MarvexDialog, TheTraitCountEditFollowsItsSlider) {
    choosePage(4);
    // The edit is filled at the slider's first paint. Win32 paints no control of a hidden
    // page, so there that happens only once the tab is chosen (Qt paints it earlier): the
    // check comes after the choice to hold on both.
    EXPECT_EQ(page(4).text(ids::kTraitCountShown), u"3");
    for (int step = 0; step < kTraitStepsToTheTop; ++step)
        user::pressRight(page(4), ids::kTraitSlider);
    EXPECT_EQ(page(4).text(ids::kTraitCountShown), u"6");
    user::click(page(4), ids::kDistributionNone);
    user::click(page(4), ids::kNoOldGuard);
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().maxTraitCount, 6);
    EXPECT_EQ(dialog.settings().traitDistribution, leadercore::kTraitsNone);
    EXPECT_EQ(dialog.settings().noOldGuard, 1);
}

TEST_F(MarvexDialog, ChoosingAPortraitSetSelectsTheExistingPortraits) {
    choosePage(5);
    // Clicking a row is enough to move the choice from generated portraits to those of a set; the
    // option itself is not clicked.
    user::chooseRow(page(5), ids::kPortraitSetList, 3);  // "USA"
    EXPECT_EQ(page(5).checkState(ids::kPortraitsFromSet), 1);
    EXPECT_EQ(page(5).checkState(ids::kPortraitsGenerated), 0);
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().portraitMode, leadercore::kPortraitsFromSet);
    // The stored set is the row plus one, so row 3 gives 4. That keeps 0 free to mean that no set
    // is used, which is what gathering stores once generated portraits are chosen again.
    EXPECT_EQ(dialog.settings().portraitSet, 4);
    user::click(page(5), ids::kPortraitsGenerated);
    EXPECT_EQ(page(5).checkState(ids::kPortraitsFromSet), 0);
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().portraitSet, 0);
}

TEST_F(MarvexDialog, ThePortraitNumberCountsOnlyWhileOnePortraitIsUsed) {
    choosePage(5);
    user::click(page(5), ids::kSamePortrait);
    EXPECT_TRUE(page(5).isEnabled(ids::kPortraitNumber));
    user::retype(page(5), ids::kPortraitNumber, u"123");
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().samePortrait, 1);
    EXPECT_EQ(dialog.settings().portraitNumber, 123);

    user::click(page(5), ids::kSamePortrait);
    EXPECT_FALSE(page(5).isEnabled(ids::kPortraitNumber));
    // Set directly, because a user cannot type into a disabled box. Gathering must leave the 456
    // alone and keep the 123 taken while the option was on.
    page(5).setText(ids::kPortraitNumber, u"456");
    dialog.gatherSettings();
    EXPECT_EQ(dialog.settings().samePortrait, 0);
    EXPECT_EQ(dialog.settings().portraitNumber, 123);
}

// An empty box is no number: gathering warns once and keeps the 123 gathered before, and the
// option stays on. Emptying the box gives no warning by itself, unlike the skill edit, which
// reacts to each key.
TEST_F(MarvexDialog, ClearingThePortraitNumberKeepsTheLastNumberTaken) {
    choosePage(5);
    user::click(page(5), ids::kSamePortrait);
    user::retype(page(5), ids::kPortraitNumber, u"123");
    dialog.gatherSettings();
    user::retype(page(5), ids::kPortraitNumber, u"");
    dialog.gatherSettings();
    EXPECT_EQ(fakes.prompter.texts(), Texts{u"请输入一个整数。"});
    EXPECT_EQ(dialog.settings().samePortrait, 1);
    EXPECT_EQ(dialog.settings().portraitNumber, 123);
}

TEST_F(MarvexDialog, NoPortraitOptionOnReportsThePageError) {
    // Cleared directly to reach a state where neither portrait option is on. Gathering then
    // returns false, names the page in the output box and leaves the portrait number at its start
    // value.
    page(5).setCheckState(ids::kPortraitsGenerated, 0);
    EXPECT_FALSE(dialog.gatherSettings());
    EXPECT_EQ(main().text(ids::kOutput), u"TAB5错误1!");
    EXPECT_EQ(dialog.settings().portraitNumber, 590000);
}

// What was typed into the counts before a page switch is what the next run writes: the
// switch saves it before its closing load.
TEST_F(MarvexDialog, SwitchingTabsKeepsTheTypedCounts) {
    user::retype(main(), ids::kLandCount, u"30");
    user::retype(main(), ids::kAirCount, u"20");
    user::retype(main(), ids::kSeaCount, u"10");
    choosePage(2);
    EXPECT_EQ(main().currentIndex(ids::kTabs), 2);
    EXPECT_TRUE(page(2).isWindowShown());
    EXPECT_FALSE(page(0).isWindowShown());
    // The stored counts start at 0, so a load that ran without the save before it would show 0 in
    // these boxes.
    EXPECT_EQ(main().text(ids::kLandCount), u"30");
    EXPECT_EQ(main().text(ids::kAirCount), u"20");
    EXPECT_EQ(main().text(ids::kSeaCount), u"10");
    EXPECT_EQ(dialog.settings().landCount, 30);
    EXPECT_EQ(dialog.settings().seaCount, 10);
    EXPECT_TRUE(fakes.prompter.texts().empty());
}

// A count that is no number is warned about once, as a run's save warns, and the box shows
// the number kept.
TEST_F(MarvexDialog, ASwitchWarnsOnceOfACountThatIsNoNumber) {
    user::retype(main(), ids::kLandCount, u"7");
    // This first switch stores the 7, which gives the refused text below a number to fall back to.
    choosePage(1);
    user::retype(main(), ids::kLandCount, u"3x");
    choosePage(2);
    EXPECT_EQ(fakes.prompter.texts(), (Texts{u"请输入一个整数。"}));
    EXPECT_TRUE(page(2).isWindowShown());
    // The box returns to 7, not 3: the text is refused as a whole and its leading digit is not
    // taken.
    EXPECT_EQ(main().text(ids::kLandCount), u"7");
    EXPECT_EQ(dialog.settings().landCount, 7);
}

TEST_F(MarvexDialog, ATabSwitchGathersTwice) {
    // Page 5 is hidden and its number box disabled, yet the text is still read: it has to be a
    // number even while its value is not used.
    page(5).setText(ids::kPortraitNumber, u"abc");  // every gathering's page save warns
    choosePage(1);
    // The exact list fixes the count at two, one warning for each gathering of the switch. A bad
    // count in the main window warns only once.
    EXPECT_EQ(fakes.prompter.texts(), (Texts{u"请输入一个整数。", u"请输入一个整数。"}));
}

TEST_F(MarvexDialog, ATabSwitchGathersThePages) {
    choosePage(2);
    user::retype(page(2), ids::kCountryTag, u"德国");
    choosePage(0);
    // The test never gathers by itself, so the tag can only have come from leaving the page. It is
    // stored as typed; gathering does not check it against the known tags.
    EXPECT_EQ(dialog.settings().countryTag, u"德国");
}

}  // namespace
}  // namespace marvex::testing
