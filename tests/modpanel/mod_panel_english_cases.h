#pragma once
// The mod controls in English through a window that hosts them, written once and run for
// each program (INSTANTIATE_TYPED_TEST_SUITE_P with its host, see mod_panel_window.h) on the
// backend of the build: after a switch from the window the controls speak English (captions
// and tips) and keep what the user typed, and a refused run, the pane's line of the next
// free range, the folder chooser, the list of IDs defined twice and a lock refused are all
// worded in English, naming each place as FILE:LINE.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "chinese_text.h"
#include "dialog_input.h"
#include "mod_controls_support.h"
#include "mod_panel_window.h"
#include "modpanel/mod_panel_ids.h"
#include "mods/folder_locks.h"
#include "records/utf.h"

namespace mod_tests {

namespace user = dialogkit::testing::user;
namespace mod = modpanel::ids;

template <class Host>
class ModPanelInEnglish : public ModPanelWindow<Host> {};
TYPED_TEST_SUITE_P(ModPanelInEnglish);

TYPED_TEST_P(ModPanelInEnglish, TheSwitchGivesTheControlsEnglishCaptionsAndTipsAndKeepsTheValues) {
    auto& h = this->host;
    h.open();
    user::retype(h.mods(), mod::kFirstId, u"700000");
    user::retype(h.mods(), mod::kSeed, u"42");
    user::click(h.mods(), mod::kNextFree);
    h.toEnglish();
    EXPECT_EQ(h.mods().text(mod::kAddFolder), u"A&dd...");
    EXPECT_EQ(h.mods().text(mod::kRemoveFolder), u"&Remove");
    EXPECT_EQ(h.mods().text(mod::kAddGameFolder), u"&Game folder");
    EXPECT_EQ(h.mods().text(mod::kCheckIds), u"&Check IDs");
    for (const Caption& own : TypeParam::englishCaptions())
        EXPECT_EQ(h.mods().text(own.id), own.text) << own.id;
    EXPECT_EQ(h.mods().toolTip(mod::kFirstId),
              u"The first leader ID of this run; land, air and naval follow on from it (1 to "
              u"2147483647)");
    EXPECT_EQ(h.mods().toolTip(mod::kSeed),
              u"Empty: the system's randomness; a number: the same settings give the same "
              u"file, as leadergen --seed does");
    EXPECT_EQ(h.mods().toolTip(mod::kFolderList),
              u"A run uses no leader ID defined in history/leaders/*.txt of these folders");
    EXPECT_EQ(h.mods().toolTip(mod::kCheckIds),
              u"List the leader IDs these folders define more than once, with their places");
    EXPECT_EQ(h.mods().text(mod::kFirstId), u"700000");
    EXPECT_EQ(h.mods().text(mod::kSeed), u"42");
    EXPECT_EQ(h.mods().checkState(mod::kNextFree), 1);

    h.toChinese();
    EXPECT_EQ(h.mods().text(mod::kCheckIds), u"检查ID(&C)");
    EXPECT_EQ(h.mods().toolTip(mod::kAddGameFolder), u"把游戏的安装文件夹加入列表");
}

TYPED_TEST_P(ModPanelInEnglish, ACollisionIsRefusedNamingFileAndLine) {
    auto& h = this->host;
    writeLeaders(this->modFolder, "GER.txt", leaderBlocks({7, 590001}));
    h.open();
    h.toEnglish();
    this->addFolder(this->modFolder);
    ASSERT_EQ(h.fakes.files.folderRequests.size(), 1u);
    EXPECT_EQ(h.fakes.files.folderRequests[0].title, u"Choose a game or mod folder");
    h.fakes.prompter.boxes.clear();
    h.enterRun(u"GER", u"2", u"0", u"0");
    this->generate();
    EXPECT_EQ(h.warnings(),
              (Texts{"Leader ID 590001 is already defined at " +
                     place(this->modFolder, "GER.txt", 4) + "!\r\nNothing was written."}));
    EXPECT_FALSE(std::filesystem::exists(h.leadersFile));
}

// The First ID box is read by the platform's exchange: its warnings speak the window's
// language like every other box's, and the focus goes to the box refused.
TYPED_TEST_P(ModPanelInEnglish, ARefusedFirstIdOrSeedIsWarnedAboutInEnglish) {
    struct Refusal {
        int box;
        std::u16string typed;
        std::string warning;
    };
    const std::vector<Refusal> refusals{
        {mod::kFirstId, u"abc", "Please enter an integer."},
        {mod::kFirstId, u"0", "Please enter an integer between 1 and 2147483647."},
        {mod::kSeed, u"-3",
         "The seed must be empty or a whole number from 0 to 18446744073709551615."},
    };
    auto& h = this->host;
    h.open();
    h.toEnglish();
    h.enterRun(u"GER", u"2", u"0", u"0");
    for (const Refusal& refusal : refusals) {
        user::retype(h.mods(), mod::kFirstId, u"590000");
        user::retype(h.mods(), mod::kSeed, u"");
        user::retype(h.mods(), refusal.box, refusal.typed);
        h.fakes.prompter.boxes.clear();
        this->generate();
        EXPECT_EQ(h.warnings(), Texts{refusal.warning}) << leadercore::toUtf8(refusal.typed);
        EXPECT_EQ(h.mods().focusedControl(), refusal.box);
    }
    EXPECT_FALSE(std::filesystem::exists(h.leadersFile));
}

TYPED_TEST_P(ModPanelInEnglish, TheNextFreeRangeIsNamedInThePane) {
    auto& h = this->host;
    writeLeaders(this->modFolder, "GER.txt", leaderBlocks({590000}));
    h.open();
    h.toEnglish();
    this->addFolder(this->modFolder);
    user::click(h.mods(), mod::kNextFree);
    h.enterRun(u"GER", u"2", u"0", u"0");
    this->generate();
    EXPECT_EQ(this->pane(), "File generated!\r\nID 590000 of 590000-590001 is already defined at " +
                                place(this->modFolder, "GER.txt", 1) +
                                "; the run took the free IDs 590001-590002.");
}

// A pane that already shows a run's words shows them in the language switched to, the
// line of the range taken too, and back again.
TYPED_TEST_P(ModPanelInEnglish, ThePaneFollowsASwitchOfLanguage) {
    auto& h = this->host;
    writeLeaders(this->modFolder, "GER.txt", leaderBlocks({590000}));
    h.open();
    this->addFolder(this->modFolder);
    user::click(h.mods(), mod::kNextFree);
    h.enterRun(u"GER", u"2", u"0", u"0");
    this->generate();
    const std::string where = place(this->modFolder, "GER.txt", 1);
    const std::string chinese = "文件生成成功！\r\nID 590000-590001 中的 590000 已在 " + where +
                                " 定义，改用空闲ID 590001-590002。";
    ASSERT_EQ(this->pane(), chinese);
    h.toEnglish();
    EXPECT_EQ(this->pane(), "File generated!\r\nID 590000 of 590000-590001 is already defined at " +
                                where + "; the run took the free IDs 590001-590002.");
    h.toChinese();
    EXPECT_EQ(this->pane(), chinese);
}

TYPED_TEST_P(ModPanelInEnglish, CheckIdsListsTheDuplicatesInAnEnglishDialog) {
    auto& h = this->host;
    writeLeaders(h.gameFolder, "ENG.txt", leaderBlocks({100}));
    writeLeaders(this->modFolder, "GER.txt", leaderBlocks({300, 100}));
    h.open();
    h.toEnglish();
    user::click(h.mods(), mod::kAddGameFolder);
    this->addFolder(this->modFolder);
    std::u16string close;
    const std::string shown = this->checkIds([&close](dialogkit::Surface& list) {
        close = list.text(dialogkit::kIdOk);
        user::click(list, dialogkit::kIdOk);
    });
    ASSERT_EQ(h.fakes.modal.dialogTitles,
              std::vector<std::u16string>{u"IDs defined more than once"});
    EXPECT_EQ(close, u"Close");
    EXPECT_EQ(shown, "100 is defined 2 times:\r\n    " + place(h.gameFolder, "ENG.txt", 1) +
                         "\r\n    " + place(this->modFolder, "GER.txt", 4) + "\r\n" +
                         "Files read: 2; leader IDs read: 3; IDs defined more than once: 1.");
}

TYPED_TEST_P(ModPanelInEnglish, CheckIdsListsAnIdDefinedTwiceInOneFile) {
    auto& h = this->host;
    writeLeaders(h.gameFolder, "A.txt", leaderBlocks({5, 5}));
    h.open();
    h.toEnglish();
    user::click(h.mods(), mod::kAddGameFolder);
    const std::string shown = this->checkIds(
        [](dialogkit::Surface& list) { user::pressEscape(list, mod::kDuplicatesText); });
    ASSERT_EQ(h.fakes.modal.dialogTitles,
              std::vector<std::u16string>{u"IDs defined more than once"});
    EXPECT_EQ(shown, "5 is defined 2 times:\r\n    " + place(h.gameFolder, "A.txt", 1) +
                         "\r\n    " + place(h.gameFolder, "A.txt", 4) + "\r\n" +
                         "Files read: 1; leader IDs read: 2; IDs defined more than once: 1.");
}

// A folder whose lock cannot be taken (here the lock file's name is taken by a folder): the
// box gives the reason in the window's language, the lock file named in it, and nothing is
// written; in English no Chinese word is left in it, the system's own words included.
TYPED_TEST_P(ModPanelInEnglish, ALockRefusalIsWordedWhollyInTheWindowsLanguage) {
    auto& h = this->host;
    writeLeaders(this->modFolder, "GER.txt", leaderBlocks({123}));
    std::filesystem::create_directory(this->modFolder / "history" / "leaders" /
                                      modids::kLockFileName);
    h.open();
    this->addFolder(this->modFolder);
    h.enterRun(u"GER", u"1", u"0", u"0");
    struct Wording {
        bool english;
        std::string opening;
        std::string closing;
    };
    const Wording wordings[] = {
        {false, "无法锁定模组文件夹：", "未写入任何文件。"},
        {true, "The mod folder cannot be locked: ", "Nothing was written."},
    };
    for (const Wording& wording : wordings) {
        if (wording.english) h.toEnglish();
        h.fakes.prompter.boxes.clear();
        this->generate();
        const Texts boxes = h.warnings();
        ASSERT_EQ(boxes.size(), 1u) << wording.opening;
        const std::string& box = boxes.front();
        EXPECT_EQ(box.rfind(wording.opening, 0), 0u) << box;
        const std::size_t named = box.find(modids::kLockFileName);
        ASSERT_NE(named, std::string::npos) << box;
        ASSERT_GE(box.size(), named + wording.closing.size()) << box;
        EXPECT_EQ(box.substr(box.size() - wording.closing.size()), wording.closing) << box;
        // Why, after the lock file's name: the window's language, not leadergen's English.
        const std::size_t why = named + std::string(modids::kLockFileName).size();
        const std::string reason = box.substr(why, box.size() - why - wording.closing.size());
        EXPECT_EQ(holdsChinese(reason), !wording.english) << box;
        if (wording.english) {
            EXPECT_FALSE(holdsChinese(box)) << box;
        }
        EXPECT_FALSE(std::filesystem::exists(h.leadersFile)) << box;
    }
}

REGISTER_TYPED_TEST_SUITE_P(ModPanelInEnglish,
                            TheSwitchGivesTheControlsEnglishCaptionsAndTipsAndKeepsTheValues,
                            ACollisionIsRefusedNamingFileAndLine,
                            ARefusedFirstIdOrSeedIsWarnedAboutInEnglish,
                            TheNextFreeRangeIsNamedInThePane, ThePaneFollowsASwitchOfLanguage,
                            CheckIdsListsTheDuplicatesInAnEnglishDialog,
                            CheckIdsListsAnIdDefinedTwiceInOneFile,
                            ALockRefusalIsWordedWhollyInTheWindowsLanguage);

}  // namespace mod_tests
