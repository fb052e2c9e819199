// Kolbrin's mod controls in English: after a switch from the window's context menu group
// 1032 speaks English (captions and tips) and keeps what the user typed, a refused run names
// the defined ID's FILE:LINE in English, and Check IDs lists the IDs defined twice in an
// English dialog. Qt and Win32 alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "backend_services.h"
#include "catalogs.h"
#include "dialog_input.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "mod_controls_support.h"
#include "mod_panel_ids.h"
#include "seeded_random.h"
#include "utf.h"

namespace kolbrin {
namespace {

namespace user = dialogkit::testing::user;
namespace mod = modpanel::ids;
using leadercore::Language;

// LanguageChoice needs such an object, but these tests look at the dialog alone, so the language
// is ignored.
class SilentPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(Language) override {}
};

// The window opens in Chinese and the tests switch it themselves, so they cover a change in the
// running window and not a start in English.
class KolbrinModsInEnglish : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes before create(), so the mod controls have their game folder and store when the
        // window is built.
        dialog.setModServices({[this] { return gameFolder.u16string(); }, &store});
        dialog.create();
        main().showWindow(true);
        user::settle();
    }
    dialogkit::Surface& main() { return dialog.surface(); }
    // The user picks English from the window's context menu.
    void toEnglish() {
        // Queued ahead of the right click, which opens the menu and takes this answer.
        kit.modal.answerPopupsWith(ids::kCmdEnglish);
        user::rightClickDialog(main());
    }
    void addFolder(const std::filesystem::path& chosen) {
        // The folder picker gives this path back during the click that follows.
        kit.files.folderAnswer = chosen.u16string();
        user::click(main(), mod::kAddFolder);
    }

    // Takes the language choice; the mod controls keep their values in store, further down.
    dialogkit::MemoryUserSettings settings;
    SilentPlatformTexts platformTexts;
    dialogkit::LanguageChoice language{Language::Chinese, &catalog::compactCatalog, settings,
                                       platformTexts};
    dialogkit::testing::BackendServices kit{iconTable()};
    // No test here compares generated leaders, so the seed can be any number.
    leadercore::SeededRandom random{3};
    TempFolder folder;
    std::filesystem::path gameFolder = folder.path() / "game";
    std::filesystem::path modFolder = folder.path() / "MyMod";
    std::filesystem::path leadersFile = folder.path() / "Leaders.txt";
    dialogkit::MemoryUserSettings store;
    // Needs the members above it when it is built, so it has to stay below them.
    CMarvexDlg dialog{kit.services(language.catalog(), language.current()), random, leadersFile,
                      &language};
};

// Both values are typed before the switch, so the last two checks show that new captions do not
// reset the edit fields.
TEST_F(KolbrinModsInEnglish, TheSwitchGivesTheGroupEnglishCaptionsAndTipsAndKeepsTheValues) {
    user::retype(main(), mod::kFirstId, u"650000");
    user::retype(main(), mod::kSeed, u"9");
    toEnglish();
    EXPECT_EQ(main().text(ids::kByIdGroup), u"By ID");
    // The & marks the letter used with Alt and is part of the text read back. The five buttons use
    // five different letters: N, C, D, R and G.
    EXPECT_EQ(main().text(mod::kNextFree), u"&Next free");
    EXPECT_EQ(main().text(mod::kCheckIds), u"&Check IDs");
    EXPECT_EQ(main().text(mod::kAddFolder), u"A&dd...");
    EXPECT_EQ(main().text(mod::kRemoveFolder), u"&Remove");
    EXPECT_EQ(main().text(mod::kAddGameFolder), u"&Game folder");
    // Tips are set apart from captions, so they are checked separately. The upper limit is the
    // largest signed 32-bit number.
    EXPECT_EQ(main().toolTip(mod::kFirstId),
              u"The first leader ID of this run; land, air and naval follow on from it (1 to "
              u"2147483647)");
    EXPECT_EQ(main().toolTip(mod::kFolderList),
              u"A run uses no leader ID defined in history/leaders/*.txt of these folders");
    EXPECT_EQ(main().text(mod::kFirstId), u"650000");
    EXPECT_EQ(main().text(mod::kSeed), u"9");
}

TEST_F(KolbrinModsInEnglish, ACollisionIsRefusedInEnglishNamingFileAndLine) {
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({7, 590001}));
    toEnglish();
    addFolder(modFolder);
    // Drops what came up while the folder was added, so that the count below is that of the
    // refused run.
    kit.prompter.boxes.clear();
    user::retype(main(), ids::kCountryTag, u"GER");
    user::retype(main(), ids::kLandCount, u"2");
    user::click(main(), ids::kGenerate);
    // Exactly one box: the collision is reported without a general error after it.
    ASSERT_EQ(kit.prompter.boxes.size(), 1u);
    EXPECT_EQ(leadercore::toUtf8(kit.prompter.boxes[0].text),
              "Leader ID 590001 is already defined at " +
                  mod_tests::place(modFolder, "GER.txt", 4) + "!\r\nNothing was written.");
    EXPECT_FALSE(std::filesystem::exists(leadersFile));
}

// The same two blocks as in the Chinese test, so the texts can be set side by side: the places
// match, and the wording and the order of the closing counts are English.
TEST_F(KolbrinModsInEnglish, CheckIdsListsTheDuplicatesInAnEnglishDialog) {
    writeLeaders(gameFolder, "A.txt", mod_tests::leaderBlocks({5, 5}));
    toEnglish();
    user::click(main(), mod::kAddGameFolder);
    std::u16string shown;
    // Reads the text while the modal dialog is open and closes it with Escape; shown outlives the
    // dialog and is compared afterwards.
    kit.modal.queueDialog([&shown](dialogkit::Surface& list) {
        shown = list.text(mod::kDuplicatesText);
        user::pressEscape(list, mod::kDuplicatesText);
    });
    user::click(main(), mod::kCheckIds);
    // Also proves that one dialog, and no second, was opened, as the whole list of titles is
    // compared.
    ASSERT_EQ(kit.modal.dialogTitles, std::vector<std::u16string>{u"IDs defined more than once"});
    EXPECT_EQ(leadercore::toUtf8(shown),
              "5 is defined 2 times:\r\n    " + mod_tests::place(gameFolder, "A.txt", 1) +
                  "\r\n    " + mod_tests::place(gameFolder, "A.txt", 4) + "\r\n" +
                  "Files read: 1; leader IDs read: 2; IDs defined more than once: 1.");
}

}  // namespace
}  // namespace kolbrin
