// The main dialog through its real widgets: start state, the name-style rule, the preset,
// the skill triple, the exchange warnings, the exclusive boxes, the portrait rule and the
// ways out.
#include <QPushButton>

#include "dialogkit/data_exchange.h"
#include "window_test_support.h"

namespace kolbrin {
namespace {

namespace input = dialogkit::testing;
using namespace ids;
using testing::utf8;

class MainDialogTest : public testing::WindowTest {};

TEST_F(MainDialogTest, StartsWithTheSettingsOfPart51) {
    EXPECT_EQ(utf8(dialog.surface().title()), "Marvex");
    ASSERT_EQ(list(kStyleList)->count(), 6);
    EXPECT_EQ(list(kStyleList)->currentIndex(), 0);
    EXPECT_EQ(list(kStyleList)->itemText(0).toStdString(), "名字风格");
    EXPECT_EQ(list(kStyleList)->itemText(5).toStdString(), "瑞典风格");
    ASSERT_EQ(list(kTypeList)->count(), 4);
    EXPECT_EQ(list(kTypeList)->currentIndex(), 1);
    EXPECT_EQ(list(kTypeList)->itemText(1).toStdString(), "陆军");
    EXPECT_FALSE(dialog.surface().isShown(kTypeList));
    EXPECT_FALSE(dialog.surface().isShown(kPreset));
    EXPECT_EQ(edit(kPictureBase)->text().toStdString(), "590000");
    EXPECT_FALSE(edit(kPictureBase)->isEnabled());
    EXPECT_FALSE(button(kByIdRange)->isEnabled());
    EXPECT_FALSE(button(kByIdRange)->isChecked());
    EXPECT_TRUE(button(kManualCounts)->isChecked());
    EXPECT_TRUE(button(kFtmCompatible)->isChecked());
    EXPECT_FALSE(button(kSurnameOnly)->isChecked());
    EXPECT_TRUE(button(kSurnameOnly)->isEnabled());
    EXPECT_EQ(edit(kSkillEdit)->text().toStdString(), "1");
    EXPECT_EQ(slider()->minimum(), 1);
    EXPECT_EQ(slider()->maximum(), 10);
    EXPECT_EQ(slider()->value(), 1);
    EXPECT_EQ(progress()->minimum(), 590000);
    EXPECT_EQ(progress()->maximum(), 999999);
    EXPECT_EQ(progress()->value(), 590000);
    EXPECT_EQ(outputText(), "");  // the first write replaced the layout's "输出"
    EXPECT_EQ(edit(kLandCount)->text().toStdString(), "0");
    EXPECT_EQ(edit(kCountryTag)->text().toStdString(), "");
    EXPECT_EQ(dialog.settings().selectedType, 1);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MainDialogTest, SwedishTicksAndDisablesSurnameOnlyAndAnotherStyleUndoesIt) {
    input::chooseRow(list(kStyleList), kStyleSwedish);
    input::settle();
    EXPECT_TRUE(button(kSurnameOnly)->isChecked());
    EXPECT_FALSE(button(kSurnameOnly)->isEnabled());
    EXPECT_EQ(dialog.settings().surnameOnly, 1);
    input::chooseRow(list(kStyleList), 3);
    input::settle();
    EXPECT_FALSE(button(kSurnameOnly)->isChecked());
    EXPECT_TRUE(button(kSurnameOnly)->isEnabled());
}

TEST_F(MainDialogTest, AnyOtherStyleClearsASurnameOnlyThatTheUserTicked) {
    click(kSurnameOnly);
    EXPECT_EQ(dialog.settings().surnameOnly, 1);
    input::chooseRow(list(kStyleList), 1);
    input::settle();
    EXPECT_FALSE(button(kSurnameOnly)->isChecked());
}

TEST_F(MainDialogTest, EnterInAnEditAppliesThePresetAndKeepsTheDialogOpen) {
    input::pressKey(edit(kCountryTag), Qt::Key_Return);
    input::settle();
    EXPECT_FALSE(dialog.surface().endResult());
    EXPECT_EQ(list(kStyleList)->currentIndex(), 2);
    EXPECT_EQ(edit(kCountryTag)->text().toStdString(), "usa");
    EXPECT_EQ(edit(kSkillEdit)->text().toStdString(), "5");
    EXPECT_EQ(slider()->value(), 5);
    EXPECT_EQ(dialog.settings().skillLevel, 5);
    for (int box : {kRequireKnownTag, kNoOldGuard, kSkillBeforeName, kFtmCompatible, kManualCounts})
        EXPECT_TRUE(button(box)->isChecked()) << box;
    EXPECT_FALSE(button(kByIdRange)->isChecked());
    for (int count : {kLandCount, kAirCount, kSeaCount})
        EXPECT_EQ(edit(count)->text().toStdString(), "100");
    EXPECT_FALSE(button(kSamePortrait)->isChecked());
    EXPECT_EQ(edit(kPictureBase)->text().toStdString(), "590000");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MainDialogTest, EnterOnAFocusedPushButtonPressesThatButtonInsteadOfThePreset) {
    control(kPreview)->setFocus();
    input::pressKey(control(kPreview), Qt::Key_Return);
    input::settle();
    // The preview ran (and refused the empty tag); the preset would have typed "usa".
    EXPECT_EQ(warnings(), (std::vector<std::string>{"国家代码不能为空！", "数据格式出错！"}));
    EXPECT_EQ(edit(kCountryTag)->text().toStdString(), "");
    EXPECT_EQ(list(kStyleList)->currentIndex(), 0);
    EXPECT_FALSE(dialog.surface().endResult());
}

TEST_F(MainDialogTest, ThePresetWhileSwedishClearsTheBoxButLeavesItDisabled) {
    input::chooseRow(list(kStyleList), kStyleSwedish);
    input::settle();
    input::pressKey(edit(kLandCount), Qt::Key_Enter);
    input::settle();
    EXPECT_EQ(list(kStyleList)->currentIndex(), 2);
    EXPECT_FALSE(button(kSurnameOnly)->isChecked());
    EXPECT_FALSE(button(kSurnameOnly)->isEnabled());
}

TEST_F(MainDialogTest, MovingTheSliderToSevenShowsSevenInTheEdit) {
    slider()->setFocus();
    for (int i = 0; i < 6; ++i) QTest::keyClick(slider(), Qt::Key_Right);
    input::settle();
    EXPECT_EQ(slider()->value(), 7);
    EXPECT_EQ(edit(kSkillEdit)->text().toStdString(), "7");
    EXPECT_EQ(dialog.settings().skillLevel, 7);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MainDialogTest, TypingFourInTheEditMovesTheSliderToFour) {
    typeInto(kSkillEdit, "4");
    EXPECT_EQ(slider()->value(), 4);
    EXPECT_EQ(dialog.settings().skillLevel, 4);
    EXPECT_EQ(edit(kSkillEdit)->text().toStdString(), "4");
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MainDialogTest, ElevenWarnsWithTheRangeThenTheSliderRepaintSetsTen) {
    edit(kSkillEdit)->end(false);
    input::typeText(edit(kSkillEdit), "1");  // "1" becomes "11"
    // The handler has run: the warning names 1 and 10, and 11 went into the level and the
    // slider, which stops at 10.
    ASSERT_FALSE(warnings().empty());
    EXPECT_EQ(warnings()[0], utf8(dialogkit::rangeWarningText(1, 10)));
    EXPECT_EQ(dialog.settings().skillEdit, 11);
    EXPECT_EQ(slider()->value(), 10);
    EXPECT_EQ(edit(kSkillEdit)->text().toStdString(), "11");
    // Its next paint reads again (the edit still holds 11, so it warns again) and copies
    // the slider's 10 into the level and the edit.
    input::settle();
    EXPECT_EQ(edit(kSkillEdit)->text().toStdString(), "10");
    EXPECT_EQ(dialog.settings().skillLevel, 10);
    EXPECT_EQ(warnings().size(), 2u);
    // From now on the three agree and nothing warns any more.
    slider()->update();
    input::settle();
    EXPECT_EQ(warnings().size(), 2u);
}

TEST_F(MainDialogTest, LettersInANumberEditRaiseTheIntegerWarningAndStopTheRead) {
    // No events in between: any repaint of the slider would read (and warn) first.
    edit(kLandCount)->setText("x");
    button(kRequireKnownTag)->setChecked(true);     // after 1047 in the exchange order
    input::clickButton(control(kSkillBeforeName));  // reads all, then writes all
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], utf8(dialogkit::kIntegerRequiredText));
    // The read stopped at 1047: the later boxes kept their members, and the write put
    // them back, so the tick on 1043 and the one just made on 1025 are gone again.
    EXPECT_EQ(dialog.settings().requireKnownTag, 0);
    EXPECT_FALSE(button(kRequireKnownTag)->isChecked());
    EXPECT_FALSE(button(kSkillBeforeName)->isChecked());
    EXPECT_EQ(edit(kLandCount)->text().toStdString(), "0");
}

TEST_F(MainDialogTest, ANumberLeftWithLettersIsReportedAgainAtTheNextSliderPaint) {
    edit(kAirCount)->setText("abc");
    slider()->update();
    input::settle();
    ASSERT_GE(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], utf8(dialogkit::kIntegerRequiredText));
}

TEST_F(MainDialogTest, LettersInTheSkillEditWarnAtOnce) {
    typeInto(kSkillEdit, "a");
    ASSERT_GE(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], utf8(dialogkit::kIntegerRequiredText));
    EXPECT_EQ(dialog.settings().skillLevel, 1);
}

TEST_F(MainDialogTest, ManualCountsAndByIdRangeAreExclusive) {
    click(kManualCounts);
    EXPECT_FALSE(button(kManualCounts)->isChecked());
    EXPECT_TRUE(button(kByIdRange)->isChecked());
    EXPECT_FALSE(button(kByIdRange)->isEnabled());
    click(kManualCounts);
    EXPECT_TRUE(button(kManualCounts)->isChecked());
    EXPECT_FALSE(button(kByIdRange)->isChecked());
}

TEST_F(MainDialogTest, SamePortraitEnablesThePictureEditAndClearingDisablesItAgain) {
    click(kSamePortrait);
    EXPECT_TRUE(edit(kPictureBase)->isEnabled());
    typeInto(kPictureBase, "1234");
    click(kSamePortrait);
    EXPECT_FALSE(edit(kPictureBase)->isEnabled());
    EXPECT_EQ(edit(kPictureBase)->text().toStdString(), "1234");
    EXPECT_EQ(dialog.settings().pictureBase, 1234);
}

TEST_F(MainDialogTest, EscapeEndsTheDialog) {
    input::pressKey(window(), Qt::Key_Escape);
    ASSERT_TRUE(dialog.surface().endResult());
    EXPECT_EQ(*dialog.surface().endResult(), dialogkit::kIdCancel);
}

TEST_F(MainDialogTest, TheCloseBoxEndsTheDialog) {
    window()->close();
    ASSERT_TRUE(dialog.surface().endResult());
    EXPECT_EQ(*dialog.surface().endResult(), dialogkit::kIdCancel);
}

TEST_F(MainDialogTest, ExitEndsTheDialog) {
    click(kExit);
    ASSERT_TRUE(dialog.surface().endResult());
    EXPECT_EQ(*dialog.surface().endResult(), dialogkit::kIdCancel);
}

TEST_F(MainDialogTest, AboutOpensTheAboutBoxModally) {
    std::u16string version;
    std::u16string contact;
    kit.modal.queueDialog([&](dialogkit::Surface& about) {
        version = about.text(kAboutVersion);
        contact = about.text(kAboutContact);
    });
    click(kAbout);
    ASSERT_EQ(kit.modal.dialogTitles.size(), 1u);
    EXPECT_EQ(utf8(kit.modal.dialogTitles[0]), "关于 Marvex");
    EXPECT_EQ(utf8(version), "1.3.3.32");
    EXPECT_NE(contact.find(u"\r\n"), std::u16string::npos);
    EXPECT_FALSE(dialog.surface().endResult());
}

TEST_F(MainDialogTest, APaintOfTheShownWindowLeavesEverythingToThePlatform) {
    dialog.surface().notify(dialogkit::kNoId, dialogkit::Event::Paint);
    EXPECT_TRUE(warnings().empty());
    EXPECT_FALSE(dialog.surface().endResult());
}

TEST(MinimizedPaint, CentresTheIconWithTheWizardsRounding) {
    const dialogkit::Point at = CMarvexDlg::minimizedIconOrigin(36, 35, 32, 32);
    EXPECT_EQ(at.x, 2);  // (36 - 32 + 1) / 2
    EXPECT_EQ(at.y, 2);  // (35 - 32 + 1) / 2
    EXPECT_EQ(CMarvexDlg::minimizedIconOrigin(32, 32, 32, 32).x, 0);
}

}  // namespace
}  // namespace kolbrin
