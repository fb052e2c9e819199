// Marvex in English on request: the language menu switches the whole window at once and
// keeps what the user has typed, ticked and chosen; the choice is remembered; every window
// it opens speaks the chosen language; what it writes is the same in both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "code_pages/code_page.h"
#include "cycling_random.h"
#include "dialog_input.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "records/utf.h"
#include "runview/run_texts.h"
#include "temp_folder.h"
#include "text_fit_check.h"
#include "tool_commands.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using leadercore::Language;

class RecordingPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(Language language) override { used.push_back(language); }
    std::vector<Language> used;
};

// The values of a short run, the same for every run of a case.
const std::vector<std::uint32_t> kDraws{0x12345678u, 0x9abcdef0u, 0x0f1e2d3cu, 0x80000000u};

class MarvexLanguage : public ::testing::Test {
  protected:
    void SetUp() override {
        // As the start-up does: the run's texts follow the choice, like the catalog.
        language.follow([this](Language chosen) { shownTexts = runview::runTexts(chosen); });
        dialog.create();
        const std::u16string programFolder = (folder.path() / "").u16string();
        connectToolCommands(dialog,
                            {programFolder, [] { return std::u16string(); }, folder.path()});
        main().showWindow(true);
        user::settle();
    }

    dialogkit::Surface& main() { return dialog.surface(); }
    dialogkit::Surface& page(int index) { return dialog.page(index).surface(); }
    void generate(const char16_t* tag) {
        user::chooseTab(main(), ids::kTabs, ids::kCountryPageIndex);
        user::retype(page(ids::kCountryPageIndex), ids::kCountryTag, tag);
        user::retype(main(), ids::kLandCount, u"2");
        user::retype(main(), ids::kSeaCount, u"1");
        user::click(main(), ids::kGenerate);
    }

    dialogkit::MemoryUserSettings settings;
    RecordingPlatformTexts platformTexts;
    dialogkit::LanguageChoice language{Language::Chinese, &catalog::fullCatalog, settings,
                                       platformTexts};
    dialogkit::testing::BackendServices fakes{iconTable()};
    dialogkit::testing::CyclingRandom random{kDraws};
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    TempFolder folder;
    runview::RunTexts shownTexts = runview::chineseRunTexts();
    MarvexContext context{fakes.services(language.catalog(), language.current()),
                          random,
                          codePage,
                          folder.path() / "Leaders.txt",
                          shownTexts,
                          &language};
    CMarvexDlg dialog{context};
};

TEST_F(MarvexLanguage, StartsInChineseWithTheLanguageMenuLastAndWritesNoSetting) {
    EXPECT_EQ(main().text(ids::kPreview), u"预览");
    EXPECT_EQ(main().menuItemText(ids::kCmdChinese), u"中文");
    EXPECT_EQ(main().menuItemText(ids::kCmdEnglish), u"English");
    EXPECT_TRUE(main().isMenuItemChecked(ids::kCmdChinese));
    EXPECT_FALSE(main().isMenuItemChecked(ids::kCmdEnglish));
    EXPECT_EQ(settings.writes(), 0);
}

TEST_F(MarvexLanguage, EnglishSwitchesTheWindowAtOnceAndKeepsWhatTheUserDid) {
    user::chooseTab(main(), ids::kTabs, 1);
    user::chooseRow(page(1), ids::kNameStyleList, leadercore::kStyleChinese);
    user::chooseTab(main(), ids::kTabs, ids::kCountryPageIndex);
    user::retype(page(ids::kCountryPageIndex), ids::kCountryTag, u"ger");
    user::click(page(ids::kCountryPageIndex), ids::kAllowCustomCountry);
    user::retype(main(), ids::kAirCount, u"12");

    user::chooseMenuCommand(main(), ids::kCmdEnglish);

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
    EXPECT_EQ(page(1).currentIndex(ids::kNameStyleList), leadercore::kStyleChinese);
    EXPECT_EQ(page(1).text(ids::kSurname), u"Surname");
    EXPECT_EQ(page(1).text(ids::kNameGroup), u"Name");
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
    user::chooseMenuCommand(main(), ids::kCmdEnglish);
    user::chooseMenuCommand(main(), ids::kCmdChinese);
    EXPECT_EQ(main().text(ids::kPreview), u"预览");
    EXPECT_EQ(main().itemText(ids::kTabs, 0), u"全局");
    EXPECT_EQ(main().menuItemText(ids::kCmdExportSettings), u"导出设置(&E)");
    EXPECT_EQ(page(1).itemText(ids::kNameStyleList, 0), u"英格兰风格");
    EXPECT_EQ(page(4).text(ids::kNoOldGuard), u"没有保守派");
    EXPECT_TRUE(main().isMenuItemChecked(ids::kCmdChinese));
    EXPECT_EQ(settings.read(dialogkit::kLanguageSetting), u"zh");
}

TEST_F(MarvexLanguage, ARefusalIsShownInEnglish) {
    user::chooseMenuCommand(main(), ids::kCmdEnglish);
    generate(u"");
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_EQ(fakes.prompter.boxes[0].text, u"Country tag must not be empty!");
    EXPECT_EQ(main().text(ids::kOutput), u"Country tag must not be empty!");
}

TEST_F(MarvexLanguage, AFileThatCannotBeCreatedIsReportedInEnglish) {
    std::filesystem::create_directory(folder.path() / "Leaders.txt");
    user::chooseMenuCommand(main(), ids::kCmdEnglish);
    generate(u"GER");
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    const std::u16string& report = fakes.prompter.boxes[0].text;
    EXPECT_EQ(report.rfind(u"Could not create Leaders.txt!", 0), 0u) << leadercore::toUtf8(report);
    EXPECT_NE(report.find(u"Reason: this is a folder, not a file."), std::u16string::npos)
        << leadercore::toUtf8(report);
}

TEST_F(MarvexLanguage, TheAboutBoxAndTheMusicBuilderSpeakEnglish) {
    user::chooseMenuCommand(main(), ids::kCmdEnglish);
    std::u16string ok;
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
    user::chooseMenuCommand(main(), ids::kCmdEnglish);
    user::chooseMenuCommand(main(), ids::kCmdNew);
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    const std::u16string& report = fakes.prompter.boxes[0].text;
    EXPECT_EQ(report.rfind(u"Could not create out.txt.\r\n", 0), 0u) << leadercore::toUtf8(report);
    EXPECT_NE(report.find((folder.path() / "out.txt").u16string()), std::u16string::npos)
        << leadercore::toUtf8(report);
    EXPECT_FALSE(dialog_tests::holdsChinese(report)) << leadercore::toUtf8(report);
}

// The same settings and draws write the same bytes whichever language the window speaks.
TEST_F(MarvexLanguage, LeadersTxtIsTheSameInBothLanguages) {
    generate(u"GER");
    const std::string chinese = readBytes(folder.path() / "Leaders.txt");
    ASSERT_FALSE(chinese.empty());
    std::filesystem::remove(folder.path() / "Leaders.txt");

    user::chooseMenuCommand(main(), ids::kCmdEnglish);
    random = dialogkit::testing::CyclingRandom{kDraws};
    generate(u"GER");
    EXPECT_EQ(main().text(ids::kOutput), u"File generated!");
    EXPECT_EQ(readBytes(folder.path() / "Leaders.txt"), chinese);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

}  // namespace
}  // namespace marvex::testing
