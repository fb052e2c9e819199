// Marvex in English on request: the language menu switches the whole window at once and
// keeps what the user has typed, ticked and chosen; the choice is remembered; every window
// it opens speaks the chosen language; what it writes is the same in both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chinese_text.h"
#include "cycling_random.h"
#include "dialog_input.h"
#include "dialogkit/language_choice.h"
#include "marvex_ids.h"
#include "marvex_language_fixture.h"
#include "records/utf.h"
#include "temp_folder.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using leadercore::Language;

// Adds the run these tests repeat to the shared language window. Each test drives the controls
// with the user's own input calls, switches language through the menu, then reads back captions,
// the stored setting and the boxes the fakes recorded.
class MarvexLanguage : public MarvexLanguageWindow {
  protected:
    // The tag sits on the country page, so that tab is chosen first; the counts and the button
    // belong to the main window and stay in reach on any tab. The air count is left as it stands,
    // so a fresh window is asked for three leaders: two land and one sea.
    void generate(const char16_t* tag) {
        user::chooseTab(main(), ids::kTabs, ids::kCountryPageIndex);
        user::retype(page(ids::kCountryPageIndex), ids::kCountryTag, tag);
        user::retype(main(), ids::kLandCount, u"2");
        user::retype(main(), ids::kSeaCount, u"1");
        user::click(main(), ids::kGenerate);
    }
};

TEST_F(MarvexLanguage, StartsInChineseWithTheLanguageMenuLastAndWritesNoSetting) {
    EXPECT_EQ(main().text(ids::kPreview), u"预览");
    EXPECT_EQ(main().menuItemText(ids::kCmdChinese), u"中文");
    EXPECT_EQ(main().menuItemText(ids::kCmdEnglish), u"English");
    EXPECT_TRUE(main().isMenuItemChecked(ids::kCmdChinese));
    EXPECT_FALSE(main().isMenuItemChecked(ids::kCmdEnglish));
    // Opening the window must not store its default language; a setting appears once the user
    // picks an entry.
    EXPECT_EQ(settings.writes(), 0);
}

TEST_F(MarvexLanguage, EnglishSwitchesTheWindowAtOnceAndKeepsWhatTheUserDid) {
    user::chooseTab(main(), ids::kTabs, 1);
    user::chooseRow(page(1), ids::kNameStyleList, leadercore::kStyleChinese);
    user::chooseTab(main(), ids::kTabs, ids::kCountryPageIndex);
    // The tag, the tick and the air count are entered after the last tab choice, so no tab switch
    // has gathered them when the language changes. The language switch has to carry them over
    // itself.
    user::retype(page(ids::kCountryPageIndex), ids::kCountryTag, u"ger");
    user::click(page(ids::kCountryPageIndex), ids::kAllowCustomCountry);
    user::retype(main(), ids::kAirCount, u"12");

    toEnglish();

    auto& s = main();
    EXPECT_EQ(s.title(), u"Marvex");
    EXPECT_EQ(s.text(ids::kPreview), u"Preview");
    EXPECT_EQ(s.text(ids::kGenerate), u"Generate");
    EXPECT_EQ(s.text(ids::kCountsGroup), u"Counts");
    EXPECT_EQ(s.menuItemText(ids::kCmdExportSettings), u"&Export settings");
    EXPECT_EQ(s.menuItemText(ids::kCmdEnglish), u"English");
    EXPECT_TRUE(s.isMenuItemChecked(ids::kCmdEnglish));
    EXPECT_FALSE(s.isMenuItemChecked(ids::kCmdChinese));
    EXPECT_EQ(s.itemText(ids::kTabs, 0), u"IDs");
    EXPECT_EQ(s.itemText(ids::kTabs, 5), u"Face");
    EXPECT_EQ(s.currentIndex(ids::kTabs), ids::kCountryPageIndex);
    EXPECT_TRUE(page(ids::kCountryPageIndex).isWindowShown());
    EXPECT_EQ(page(1).itemText(ids::kNameStyleList, 0), u"English");
    // The rows are translated, so the choice has to survive by its index: a lookup by the old
    // Chinese text would find no such row in the English list.
    EXPECT_EQ(page(1).currentIndex(ids::kNameStyleList), leadercore::kStyleChinese);
    EXPECT_EQ(page(1).text(ids::kSurname), u"Surname");
    EXPECT_EQ(page(1).text(ids::kNameGroup), u"Name");
    // Nothing clicked this box: choosing the Chinese style ticked it, and putting in new captions
    // must not undo that.
    EXPECT_EQ(page(1).checkState(ids::kChineseCharacters), 1);
    EXPECT_EQ(page(ids::kCountryPageIndex).text(ids::kCountryTag), u"ger");
    EXPECT_EQ(page(ids::kCountryPageIndex).checkState(ids::kAllowCustomCountry), 1);
    EXPECT_EQ(page(ids::kCountryPageIndex).text(ids::kAllowCustomCountry), u"Custom tags");
    EXPECT_EQ(s.text(ids::kAirCount), u"12");
    EXPECT_EQ(settings.read(dialogkit::kLanguageSetting), u"en");
    EXPECT_EQ(platformTexts.used.back(), Language::English);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

TEST_F(MarvexLanguage, ChineseAgainBringsBackEveryChineseCaption) {
    toEnglish();
    toChinese();
    EXPECT_EQ(main().text(ids::kPreview), u"预览");
    EXPECT_EQ(main().itemText(ids::kTabs, 0), u"全局");
    EXPECT_EQ(main().menuItemText(ids::kCmdExportSettings), u"导出设置(&E)");
    EXPECT_EQ(page(1).itemText(ids::kNameStyleList, 0), u"英格兰风格");
    // Page 4 is never opened in this test, so pages that are still hidden must be given their
    // captions too.
    EXPECT_EQ(page(4).text(ids::kNoOldGuard), u"没有保守派");
    EXPECT_TRUE(main().isMenuItemChecked(ids::kCmdChinese));
    EXPECT_EQ(settings.read(dialogkit::kLanguageSetting), u"zh");
}

TEST_F(MarvexLanguage, ARefusalIsShownInEnglish) {
    toEnglish();
    generate(u"");
    // An ASSERT, because the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_EQ(fakes.prompter.boxes[0].text, u"Country tag must not be empty!");
    EXPECT_EQ(main().text(ids::kOutput), u"Country tag must not be empty!");
}

TEST_F(MarvexLanguage, AFileThatCannotBeCreatedIsReportedInEnglish) {
    // A folder that already has the output file's name makes creating the file fail. It has to be
    // there before the run.
    std::filesystem::create_directory(folder.path() / "Leaders.txt");
    toEnglish();
    generate(u"GER");
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    const std::u16string& report = fakes.prompter.boxes[0].text;
    // Searching backwards from position 0 can only match at the start, so this is a "begins with"
    // test that leaves the rest of the report free.
    EXPECT_EQ(report.rfind(u"Could not create Leaders.txt!", 0), 0u) << leadercore::toUtf8(report);
    EXPECT_NE(report.find(u"Reason: this is a folder, not a file."), std::u16string::npos)
        << leadercore::toUtf8(report);
}

TEST_F(MarvexLanguage, TheAboutBoxAndTheMusicBuilderSpeakEnglish) {
    toEnglish();
    std::u16string ok;
    // The callback is queued before the command that opens the box, and it copies the text out
    // because the box's surface is handed over only while the callback runs.
    fakes.modal.queueDialog(
        [&ok](dialogkit::Surface& about) { ok = about.text(dialogkit::kIdOk); });
    user::chooseMenuCommand(main(), ids::kCmdAbout);
    EXPECT_EQ(fakes.modal.dialogTitles, std::vector<std::u16string>{u"About Marvex"});
    EXPECT_EQ(ok, u"OK");

    user::chooseMenuCommand(main(), ids::kCmdBuildMusic);
    ASSERT_EQ(fakes.files.requests.size(), 1u);
    EXPECT_EQ(fakes.files.requests[0].title, u"Choose music files");
    EXPECT_EQ(fakes.files.requests[0].filter, u"HOI3 music files (*.mp3)|*.mp3||");
    EXPECT_EQ(main().text(ids::kOutput), u"No file chosen!");
}

TEST_F(MarvexLanguage, FileNewReportsADumpItCannotWriteInEnglish) {
    // out.txt as a folder cannot be replaced by a file.
    std::filesystem::create_directory(folder.path() / "out.txt");
    toEnglish();
    user::chooseMenuCommand(main(), ids::kCmdNew);
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    const std::u16string& report = fakes.prompter.boxes[0].text;
    EXPECT_EQ(report.rfind(u"Could not create out.txt.\r\n", 0), 0u) << leadercore::toUtf8(report);
    EXPECT_NE(report.find((folder.path() / "out.txt").u16string()), std::u16string::npos)
        << leadercore::toUtf8(report);
    // Checks the whole report, so one untranslated piece anywhere fails it. The report quotes the
    // temp folder's path, which must therefore hold no Chinese itself.
    EXPECT_FALSE(holdsChinese(report)) << leadercore::toUtf8(report);
}

// The same settings and draws write the same bytes whichever language the window speaks.
TEST_F(MarvexLanguage, LeadersTxtIsTheSameInBothLanguages) {
    generate(u"GER");
    const std::string chinese = readBytes(folder.path() / "Leaders.txt");
    // Without this, two runs that both wrote nothing would compare as equal.
    ASSERT_FALSE(chinese.empty());
    // With the first file gone, the comparison below can only read what the English run wrote.
    std::filesystem::remove(folder.path() / "Leaders.txt");

    toEnglish();
    // The first run used up draws. Starting the cycle again gives the second run the same values,
    // so a difference in the bytes can come only from the language.
    random = dialogkit::testing::CyclingRandom{kDraws};
    generate(u"GER");
    EXPECT_EQ(main().text(ids::kOutput), u"File generated!");
    EXPECT_EQ(readBytes(folder.path() / "Leaders.txt"), chinese);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

}  // namespace
}  // namespace marvex::testing
