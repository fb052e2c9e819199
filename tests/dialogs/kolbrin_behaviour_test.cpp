// Kolbrin's main dialog through the neutral input calls: the start state, the name-style
// rule, the preset, the skill pair, the exclusive boxes, the portrait rule and the ways
// out. The same cases hold on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialog_fixtures/kolbrin_dialog_fixture.h"
#include "dialogkit/data_exchange.h"
#include "placement_check.h"
#include "random/system_random.h"
#include "text_lines.h"

namespace kolbrin {
namespace {

using namespace ids;
namespace user = dialogkit::testing::user;
using Texts = std::vector<std::string>;

// The tests act on the dialog as a user would and then read three places: the controls through
// main(), the stored values through dialog.settings(), and the messages through warnings(). A
// modal box opens inside the click that asks for it, so a callback that inspects it is queued in
// kit.modal before that click. Whether the dialog has ended shows in endResult(), which stays
// empty while it is open.
constexpr std::size_t kPresetCountPerType = 100;
// The slider starts at 1, so six steps to the right reach 7.
constexpr int kSliderSteps = 6;

// The leaders are drawn from the system's random source, so the cases check counts and states, not
// the names that come out.
class KolbrinDialog : public testing::KolbrinDialogTest<leadercore::SystemRandom> {};

TEST_F(KolbrinDialog, StartsWithItsDefaultSettings) {
    EXPECT_EQ(main().title(), u"Marvex");
    // The row count is asserted first because rows up to 5 are read by index below.
    ASSERT_EQ(main().itemCount(kStyleList), 6);
    EXPECT_EQ(main().currentIndex(kStyleList), 0);
    EXPECT_EQ(main().itemText(kStyleList, 0), u"名字风格");
    EXPECT_EQ(main().itemText(kStyleList, 5), u"瑞典风格");
    ASSERT_EQ(main().itemCount(kTypeList), 4);
    EXPECT_EQ(main().currentIndex(kTypeList), 1);
    EXPECT_EQ(main().itemText(kTypeList, 1), u"陆军");
    // The type list is hidden, yet its selected row 1 still counts: it is the selectedType checked
    // at the end.
    EXPECT_FALSE(main().isShown(kTypeList));
    EXPECT_FALSE(main().isShown(kPreset));
    EXPECT_EQ(text(kPictureBase), "590000");
    EXPECT_FALSE(main().isEnabled(kPictureBase));
    EXPECT_FALSE(main().isEnabled(kByIdRange));
    EXPECT_EQ(main().checkState(kByIdRange), 0);
    EXPECT_EQ(main().checkState(kManualCounts), 1);
    EXPECT_EQ(main().checkState(kFtmCompatible), 1);
    EXPECT_EQ(main().checkState(kSurnameOnly), 0);
    EXPECT_TRUE(main().isEnabled(kSurnameOnly));
    EXPECT_EQ(text(kSkillEdit), "1");
    EXPECT_EQ(main().range(kSkillSlider), (std::pair{1, 10}));
    EXPECT_EQ(main().position(kSkillSlider), 1);
    // The bar runs over the ids themselves rather than a percentage, and its start equals the
    // default picture base of 590000.
    EXPECT_EQ(main().range(kProgress), (std::pair{590000, 999999}));
    EXPECT_EQ(main().position(kProgress), 590000);
    EXPECT_EQ(text(kOutput), "");  // the first write replaced the layout's "输出"
    EXPECT_EQ(text(kLandCount), "0");
    EXPECT_EQ(text(kCountryTag), "");
    EXPECT_EQ(dialog.settings().selectedType, 1);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(KolbrinDialog, SwedishTicksAndDisablesSurnameOnlyAndAnotherStyleUndoesIt) {
    user::chooseRow(main(), kStyleList, kSwedishListIndex);
    EXPECT_EQ(main().checkState(kSurnameOnly), 1);
    EXPECT_FALSE(main().isEnabled(kSurnameOnly));
    EXPECT_EQ(dialog.settings().surnameOnly, 1);
    user::chooseRow(main(), kStyleList, 3);
    EXPECT_EQ(main().checkState(kSurnameOnly), 0);
    EXPECT_TRUE(main().isEnabled(kSurnameOnly));
}

TEST_F(KolbrinDialog, AnyOtherStyleClearsASurnameOnlyThatTheUserTicked) {
    user::click(main(), kSurnameOnly);
    EXPECT_EQ(dialog.settings().surnameOnly, 1);
    // The rule does not remember who set the tick: one made by hand is lost on a style change too.
    user::chooseRow(main(), kStyleList, 1);
    EXPECT_EQ(main().checkState(kSurnameOnly), 0);
}

TEST_F(KolbrinDialog, EnterInAnEditAppliesThePresetAndKeepsTheDialogOpen) {
    // The start state has kPreset hidden, but Enter in an edit still applies the preset instead of
    // ending the dialog.
    user::pressEnter(main(), kCountryTag);
    EXPECT_FALSE(main().endResult());
    EXPECT_EQ(main().currentIndex(kStyleList), 2);
    EXPECT_EQ(text(kCountryTag), "usa");
    EXPECT_EQ(text(kSkillEdit), "5");
    // The skill level lives in the edit, the slider and the settings; the preset has to bring all
    // three to 5.
    EXPECT_EQ(main().position(kSkillSlider), 5);
    EXPECT_EQ(dialog.settings().skillLevel, 5);
    for (int box : {kRequireKnownTag, kNoOldGuard, kSkillBeforeName, kFtmCompatible, kManualCounts})
        EXPECT_EQ(main().checkState(box), 1) << box;
    EXPECT_EQ(main().checkState(kByIdRange), 0);
    for (int count : {kLandCount, kAirCount, kSeaCount}) EXPECT_EQ(text(count), "100");
    EXPECT_EQ(main().checkState(kSamePortrait), 0);
    EXPECT_EQ(text(kPictureBase), "590000");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(KolbrinDialog, ThePresetThenGenerateWritesItsLeaders) {
    user::pressEnter(main(), kCountryTag);
    user::click(main(), kGenerate);
    EXPECT_EQ(main().text(kOutput), u"文件生成成功！");
    const std::string leaders = readBytes(leadersFile());
    // The \r in the prefix requires Windows line ends and makes sure that nothing follows the
    // type. With 100 of each type the file holds 300 such lines.
    EXPECT_EQ(linesStartingWith(leaders, "\ttype = land\r").size(), kPresetCountPerType);
    EXPECT_EQ(linesStartingWith(leaders, "\ttype = air\r").size(), kPresetCountPerType);
    EXPECT_EQ(linesStartingWith(leaders, "\ttype = sea\r").size(), kPresetCountPerType);
}

TEST_F(KolbrinDialog, EnterOnAFocusedPushButtonPressesThatButtonInsteadOfThePreset) {
    user::pressEnter(main(), kPreview);
    // The preview ran (and refused the empty tag); the preset would have typed "usa".
    EXPECT_EQ(warnings(), (Texts{"国家代码不能为空！", "数据格式出错！"}));
    EXPECT_EQ(text(kCountryTag), "");
    // A second sign that the preset did not run: it would have moved the style to row 2.
    EXPECT_EQ(main().currentIndex(kStyleList), 0);
    EXPECT_FALSE(main().endResult());
}

TEST_F(KolbrinDialog, ThePresetWhileSwedishClearsTheBoxButLeavesItDisabled) {
    user::chooseRow(main(), kStyleList, kSwedishListIndex);
    user::pressEnter(main(), kLandCount);
    EXPECT_EQ(main().currentIndex(kStyleList), 2);
    EXPECT_EQ(main().checkState(kSurnameOnly), 0);
    EXPECT_FALSE(main().isEnabled(kSurnameOnly));
}

TEST_F(KolbrinDialog, MovingTheSliderToSevenShowsSevenInTheEdit) {
    // Each key press goes through the slider's own handling, so the edit and the setting have to
    // follow from its notifications.
    for (int i = 0; i < kSliderSteps; ++i) user::pressRight(main(), kSkillSlider);
    EXPECT_EQ(main().position(kSkillSlider), 7);
    EXPECT_EQ(text(kSkillEdit), "7");
    EXPECT_EQ(dialog.settings().skillLevel, 7);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(KolbrinDialog, TypingFourInTheEditMovesTheSliderToFour) {
    user::retype(main(), kSkillEdit, u"4");
    // The link works in this direction too, and the edit must still read "4" after the slider has
    // moved.
    EXPECT_EQ(main().position(kSkillSlider), 4);
    EXPECT_EQ(dialog.settings().skillLevel, 4);
    EXPECT_EQ(text(kSkillEdit), "4");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(KolbrinDialog, LettersInTheSkillEditWarnAtOnce) {
    user::retype(main(), kSkillEdit, u"a");
    // Only the first warning is pinned down; how many follow from retyping is left open.
    ASSERT_GE(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], leadercore::toUtf8(dialogkit::kIntegerRequiredText));
    // The refused text leaves the last valid level, 1, in the settings.
    EXPECT_EQ(dialog.settings().skillLevel, 1);
}

TEST_F(KolbrinDialog, ManualCountsAndByIdRangeAreExclusive) {
    user::click(main(), kManualCounts);
    EXPECT_EQ(main().checkState(kManualCounts), 0);
    EXPECT_EQ(main().checkState(kByIdRange), 1);
    // The box is ticked but disabled, so the user can switch back only through kManualCounts, as
    // the next click does.
    EXPECT_FALSE(main().isEnabled(kByIdRange));
    user::click(main(), kManualCounts);
    EXPECT_EQ(main().checkState(kManualCounts), 1);
    EXPECT_EQ(main().checkState(kByIdRange), 0);
}

TEST_F(KolbrinDialog, SamePortraitEnablesThePictureEditAndClearingDisablesItAgain) {
    user::click(main(), kSamePortrait);
    EXPECT_TRUE(main().isEnabled(kPictureBase));
    user::retype(main(), kPictureBase, u"1234");
    user::click(main(), kSamePortrait);
    EXPECT_FALSE(main().isEnabled(kPictureBase));
    // Disabling the edit keeps its content: the typed 1234 stays visible and stays in the settings
    // rather than falling back to 590000.
    EXPECT_EQ(text(kPictureBase), "1234");
    EXPECT_EQ(dialog.settings().pictureBase, 1234);
}

TEST_F(KolbrinDialog, EscapeEndsTheDialog) {
    user::pressEscape(main(), kCountryTag);
    // Escape, the close box and the exit button all give kIdCancel, so the result does not tell
    // them apart.
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

TEST_F(KolbrinDialog, TheCloseBoxEndsTheDialog) {
    user::closeWindow(main());
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

TEST_F(KolbrinDialog, TheExitButtonEndsTheDialog) {
    user::click(main(), kExit);
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

TEST_F(KolbrinDialog, AboutOpensTheAboutBoxModally) {
    std::u16string version;
    std::u16string contact;
    // The texts are copied out while the box is open, and the checks run after the click has
    // returned.
    kit.modal.queueDialog([&](dialogkit::Surface& about) {
        version = about.text(kAboutVersion);
        contact = about.text(kAboutContact);
    });
    user::click(main(), kAbout);
    ASSERT_EQ(kit.modal.dialogTitles.size(), 1u);
    EXPECT_EQ(kit.modal.dialogTitles[0], u"关于 Marvex");
    // The version comes from the catalog on both backends, never from a version resource.
    EXPECT_EQ(version, u"1.3.3.32");
    // The contact text has several lines, separated by the CR LF pairs that Windows controls
    // expect.
    EXPECT_NE(contact.find(u"\r\n"), std::u16string::npos);
    EXPECT_FALSE(main().endResult());
}

TEST_F(KolbrinDialog, OpensCentredOnTheScreenAndTheAboutBoxOverIt) {
    // The main dialog is centred in the work area, the about box over the main dialog's window, so
    // the two checks use different references.
    dialog_tests::expectCentredOver(main().windowRect(), user::workArea(main()));
    dialogkit::PixelRect about{};
    kit.modal.queueDialog([&about](dialogkit::Surface& box) { about = box.windowRect(); });
    user::click(main(), kAbout);
    dialog_tests::expectCentredOver(about, main().windowRect());
}

// Freshly opened, before any click: 确定 is the one control that takes the focus, so Tab
// keeps it there, and Enter closes the box.
TEST_F(KolbrinDialog, TheAboutBoxAnswersTheKeyboardAtOnce) {
    std::vector<int> focus;
    std::optional<int> result;
    kit.modal.queueDialog([&](dialogkit::Surface& about) {
        // Handles what is still pending from the opening, so that the first reading shows where
        // the focus came to rest.
        user::settle();
        focus.push_back(about.focusedControl());
        user::pressOnFocus(about, user::Key::Tab);
        focus.push_back(about.focusedControl());
        user::pressOnFocus(about, user::Key::Enter);
        // Read inside the callback, while the box still exists. The optional starts empty, so the
        // check below also fails if the callback never ran.
        result = about.endResult();
    });
    user::click(main(), kAbout);
    EXPECT_EQ(focus, (std::vector<int>{dialogkit::kIdOk, dialogkit::kIdOk}));
    EXPECT_EQ(result, dialogkit::kIdOk);
}

TEST_F(KolbrinDialog, APaintOfTheShownWindowLeavesEverythingToThePlatform) {
    // Raises the paint event directly, with kNoId for the dialog itself. It must neither warn nor
    // end the dialog.
    main().notify(dialogkit::kNoId, dialogkit::Event::Paint);
    EXPECT_TRUE(warnings().empty());
    EXPECT_FALSE(main().endResult());
}

}  // namespace
}  // namespace kolbrin
