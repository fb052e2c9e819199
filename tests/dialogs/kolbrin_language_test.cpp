// Kolbrin in English on request: the language commands of its context menu switch the
// window at once and keep what the user has typed, ticked and chosen; the choice is
// remembered; its boxes and About box speak the chosen language; what it writes is the
// same in both.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cycling_random.h"
#include "dialog_input.h"
#include "dialogkit/language_choice.h"
#include "kolbrin_ids.h"
#include "kolbrin_language_fixture.h"
#include "temp_folder.h"

namespace kolbrin {
namespace {

using namespace ids;
namespace user = dialogkit::testing::user;
using leadercore::Language;

// The window starts in Chinese for each test, so a test that needs English switches first.
class KolbrinLanguage : public testing::KolbrinLanguageWindow {
  protected:
    // Makes three leaders, two land and one air, unless the tag is refused. The counts are typed
    // anew each time, so repeated runs have the same input.
    void generate(const char16_t* tag) {
        user::retype(main(), kCountryTag, tag);
        user::retype(main(), kLandCount, u"2");
        user::retype(main(), kAirCount, u"1");
        user::click(main(), kGenerate);
    }
};

TEST_F(KolbrinLanguage, TheContextMenuOffersBothLanguagesWithTheCurrentOneChecked) {
    chooseFromContextMenu(0);  // the user closes the menu without a choice
    ASSERT_EQ(kit.modal.popups.size(), 1u);
    EXPECT_EQ(kit.modal.popups[0].firstItem, u"中文");
    EXPECT_EQ(kit.modal.popups[0].itemCount, 2u);
    EXPECT_EQ(main().text(kPreview), u"预览");
    // Opening the menu and leaving it without a choice stores nothing.
    EXPECT_EQ(settings.writes(), 0);
}

// The input is made before the switch, in a list, two edit boxes and a check box, so each kind of
// control has something to lose.
TEST_F(KolbrinLanguage, EnglishSwitchesTheWindowAtOnceAndKeepsWhatTheUserDid) {
    user::chooseRow(main(), kStyleList, 3);
    user::retype(main(), kCountryTag, u"sov");
    user::click(main(), kNoOldGuard);
    user::retype(main(), kSeaCount, u"7");

    toEnglish();

    auto& s = main();
    EXPECT_EQ(s.text(kPreview), u"Preview");
    EXPECT_EQ(s.text(kLeadersGroup), u"Leaders");
    EXPECT_EQ(s.text(kNoOldGuard), u"-old_guard");
    // Row 0 is the list's heading and is translated like the other rows.
    EXPECT_EQ(s.itemText(kStyleList, 0), u"Style");
    EXPECT_EQ(s.itemText(kStyleList, 3), u"French");
    EXPECT_EQ(s.currentIndex(kStyleList), 3);
    EXPECT_EQ(s.itemText(kTypeList, 3), u"Naval");
    EXPECT_EQ(s.text(kCountryTag), u"sov");
    EXPECT_EQ(s.checkState(kNoOldGuard), 1);
    EXPECT_EQ(s.text(kSeaCount), u"7");
    EXPECT_EQ(settings.read(dialogkit::kLanguageSetting), u"en");
    // Only the latest request counts, as the platform texts may have been given a language before.
    EXPECT_EQ(platformTexts.used.back(), Language::English);

    // Switching back changes the row's text again while the same row stays chosen.
    toChinese();
    EXPECT_EQ(s.text(kPreview), u"预览");
    EXPECT_EQ(s.itemText(kStyleList, 3), u"法国风格");
    EXPECT_EQ(s.currentIndex(kStyleList), 3);
    EXPECT_EQ(settings.read(dialogkit::kLanguageSetting), u"zh");
}

TEST_F(KolbrinLanguage, ARefusalAndTheAboutBoxSpeakEnglish) {
    toEnglish();
    generate(u"");
    ASSERT_EQ(kit.prompter.boxes.size(), 2u);
    EXPECT_EQ(kit.prompter.boxes[0].text, u"Country tag must not be empty!");
    EXPECT_EQ(kit.prompter.boxes[1].text, u"Data format error!");

    // The About box's text is read while the box is open and kept for the check after it has
    // closed. The reader must be queued before the click that opens the box.
    std::u16string ok;
    kit.modal.queueDialog([&ok](dialogkit::Surface& about) { ok = about.text(kAboutOk); });
    user::click(main(), kAbout);
    // Comparing the whole list also proves that no second dialog was opened.
    EXPECT_EQ(kit.modal.dialogTitles, std::vector<std::u16string>{u"About Marvex"});
    EXPECT_EQ(ok, u"OK");
}

TEST_F(KolbrinLanguage, ACountThatIsNoNumberIsRefusedInEnglish) {
    toEnglish();
    user::retype(main(), kLandCount, u"x");
    user::click(main(), kGenerate);
    // Guards the access to the first box. How many boxes appear is left open here.
    ASSERT_FALSE(kit.prompter.boxes.empty());
    EXPECT_EQ(kit.prompter.boxes[0].text, u"Please enter an integer.");
}

TEST_F(KolbrinLanguage, LeadersTxtIsTheSameInBothLanguages) {
    generate(u"ENG");
    const std::string chinese = readBytes(folder.path() / "Leaders.txt");
    ASSERT_FALSE(chinese.empty());
    // Without the removal, a second run that wrote nothing would pass on the first run's file.
    std::filesystem::remove(folder.path() / "Leaders.txt");

    toEnglish();
    // The first run has moved on in the cycle of draws. Starting it over gives both runs the same
    // values, so a difference could come only from the language.
    random = dialogkit::testing::CyclingRandom{testing::kDraws};
    generate(u"ENG");
    // The pane follows the language, whereas the file must match byte for byte.
    EXPECT_EQ(main().text(kOutput), u"File generated!");
    EXPECT_EQ(readBytes(folder.path() / "Leaders.txt"), chinese);
}

}  // namespace
}  // namespace kolbrin
