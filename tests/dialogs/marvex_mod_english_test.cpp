// Marvex's mod controls in English: after a switch from the language menu page 0 speaks
// English (captions and tips) and keeps what the user typed, and a refused run, the pane's
// line of the next free range, the folder chooser and the list of IDs defined twice are all
// worded in English, naming each place as FILE:LINE. Qt and Win32 alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend_services.h"
#include "catalogs.h"
#include "code_page.h"
#include "dialog_input.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "mod_controls_support.h"
#include "mod_panel_ids.h"
#include "seeded_random.h"
#include "utf.h"

namespace marvex {
namespace {

namespace user = dialogkit::testing::user;
namespace mod = modpanel::ids;
using leadercore::Language;

// Ignores the language it is told, since these cases look only at what the window and its dialogs
// say.
class SilentPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(Language) override {}
};

// The window starts in Chinese and a case goes to English through the menu, so the texts checked
// are those after a switch, not those of an English start. There are two stores: one for the
// language choice and one for the mod controls.
class MarvexModsInEnglish : public ::testing::Test {
  protected:
    // The follower keeps the run's texts in step with the chosen language, and the mod services
    // are handed over before create() builds the window.
    void SetUp() override {
        language.follow([this](Language chosen) { shownTexts = runview::runTexts(chosen); });
        dialog.setModServices({[this] { return gameFolder.u16string(); }, &store});
        dialog.create();
        main().showWindow(true);
        user::settle();
    }
    dialogkit::Surface& main() { return dialog.surface(); }
    dialogkit::Surface& mods() { return dialog.page(0).surface(); }
    void toEnglish() { user::chooseMenuCommand(main(), ids::kCmdEnglish); }
    // The answer has to be in place before the click, because the chooser is asked during it.
    void addFolder(const std::filesystem::path& chosen) {
        fakes.files.folderAnswer = chosen.u16string();
        user::click(mods(), mod::kAddFolder);
    }
    // Air and sea counts are never typed, so the land count alone is the size of the run. It is
    // entered after the return to page 0, since a tab switch would put the saved count back over
    // it.
    void generate(const char16_t* land) {
        user::chooseTab(main(), ids::kTabs, ids::kCountryPageIndex);
        user::retype(dialog.page(ids::kCountryPageIndex).surface(), ids::kCountryTag, u"GER");
        user::chooseTab(main(), ids::kTabs, 0);
        user::retype(main(), ids::kLandCount, land);
        user::click(main(), ids::kGenerate);
    }

    dialogkit::MemoryUserSettings settings;
    SilentPlatformTexts platformTexts;
    dialogkit::LanguageChoice language{Language::Chinese, &catalog::fullCatalog, settings,
                                       platformTexts};
    dialogkit::testing::BackendServices fakes{iconTable()};
    // The seed itself does not matter here: the cases check IDs and wording, not the generated
    // bytes.
    leadercore::SeededRandom random{5};
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    TempFolder folder;
    std::filesystem::path gameFolder = folder.path() / "game";
    std::filesystem::path modFolder = folder.path() / "MyMod";
    runview::RunTexts shownTexts = runview::chineseRunTexts();
    MarvexContext context{fakes.services(language.catalog(), language.current()),
                          random,
                          codePage,
                          folder.path() / "Leaders.txt",
                          shownTexts,
                          &language};
    // Separate from the language settings above, so what the mod controls store never mixes with
    // the language choice.
    dialogkit::MemoryUserSettings store;
    CMarvexDlg dialog{context};
};

// The values are entered before the switch, so replacing the captions and tips has the chance to
// overwrite them. Both edits and the check box are covered.
TEST_F(MarvexModsInEnglish, TheSwitchGivesPageZeroEnglishCaptionsAndTipsAndKeepsTheValues) {
    user::retype(mods(), mod::kFirstId, u"700000");
    user::retype(mods(), mod::kSeed, u"42");
    user::click(mods(), mod::kNextFree);
    toEnglish();
    EXPECT_EQ(mods().text(mod::kNextFree), u"&Next free range from the first ID");
    EXPECT_EQ(mods().text(mod::kAddFolder), u"A&dd...");
    EXPECT_EQ(mods().text(mod::kRemoveFolder), u"&Remove");
    EXPECT_EQ(mods().text(mod::kAddGameFolder), u"&Game folder");
    EXPECT_EQ(mods().text(mod::kCheckIds), u"&Check IDs");
    EXPECT_EQ(mods().toolTip(mod::kSeed),
              u"Empty: the system's randomness; a number: the same settings give the same "
              u"file, as leadergen --seed does");
    EXPECT_EQ(mods().toolTip(mod::kCheckIds),
              u"List the leader IDs these folders define more than once, with their places");
    EXPECT_EQ(mods().text(mod::kFirstId), u"700000");
    EXPECT_EQ(mods().text(mod::kSeed), u"42");
    EXPECT_EQ(mods().checkState(mod::kNextFree), 1);

    // Going back shows that the captions and tips are replaced at each switch and not just at the
    // first one.
    user::chooseMenuCommand(main(), ids::kCmdChinese);
    EXPECT_EQ(mods().text(mod::kCheckIds), u"检查ID(&C)");
    EXPECT_EQ(mods().toolTip(mod::kAddGameFolder), u"把游戏的安装文件夹加入列表");
}

TEST_F(MarvexModsInEnglish, ACollisionIsRefusedInEnglishNamingFileAndLine) {
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({123, 590001}));
    toEnglish();
    addFolder(modFolder);
    ASSERT_EQ(fakes.files.folderRequests.size(), 1u);
    EXPECT_EQ(fakes.files.folderRequests[0].title, u"Choose a game or mod folder");
    // Emptied just before the run, so that the single box counted afterwards can only be the
    // refusal.
    fakes.prompter.boxes.clear();
    generate(u"3");
    ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
    EXPECT_EQ(leadercore::toUtf8(fakes.prompter.boxes[0].text),
              "Leader ID 590001 is already defined at " +
                  mod_tests::place(modFolder, "GER.txt", 4) + "!\r\nNothing was written.");
    // The message says that nothing was written; this holds it to that.
    EXPECT_FALSE(std::filesystem::exists(context.leadersFile));
}

// Two leaders want 590000-590001, of which only 590000 is taken. The free range 590001-590002
// overlaps the wanted one, so the search goes on right after the taken ID and does not skip a
// whole range.
TEST_F(MarvexModsInEnglish, TheNextFreeRangeIsNamedInEnglishInThePane) {
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({590000}));
    toEnglish();
    addFolder(modFolder);
    user::click(mods(), mod::kNextFree);
    generate(u"2");
    EXPECT_EQ(leadercore::toUtf8(main().text(ids::kOutput)),
              "File generated!\r\nID 590000 of 590000-590001 is already defined at " +
                  mod_tests::place(modFolder, "GER.txt", 1) +
                  "; the run took the free IDs 590001-590002.");
}

TEST_F(MarvexModsInEnglish, CheckIdsListsTheDuplicatesInAnEnglishDialog) {
    writeLeaders(gameFolder, "ENG.txt", mod_tests::leaderBlocks({100}));
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({300, 100}));
    toEnglish();
    user::click(mods(), mod::kAddGameFolder);
    addFolder(modFolder);
    std::u16string shown;
    std::u16string close;
    // The text and the caption of the button are copied before the click that closes the dialog,
    // as the surface is not to be used after it.
    fakes.modal.queueDialog([&](dialogkit::Surface& list) {
        shown = list.text(mod::kDuplicatesText);
        close = list.text(dialogkit::kIdOk);
        user::click(list, dialogkit::kIdOk);
    });
    user::click(mods(), mod::kCheckIds);
    // An ASSERT, because without the dialog the handler never ran and the strings compared below
    // would just be empty.
    ASSERT_EQ(fakes.modal.dialogTitles, std::vector<std::u16string>{u"IDs defined more than once"});
    EXPECT_EQ(close, u"Close");
    EXPECT_EQ(leadercore::toUtf8(shown),
              "100 is defined 2 times:\r\n    " + mod_tests::place(gameFolder, "ENG.txt", 1) +
                  "\r\n    " + mod_tests::place(modFolder, "GER.txt", 4) + "\r\n" +
                  "Files read: 2; leader IDs read: 3; IDs defined more than once: 1.");
}

}  // namespace
}  // namespace marvex
