// Marvex's mod controls on page 0 through the window: a run nobody touched is the run it
// always was, a seed gives leadergen's bytes, a range that holds a defined ID is refused
// naming its place, the next free range holds over two runs into one mod, and Check IDs lists
// every ID defined twice. The same cases hold on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assistive_reader.h"
#include "backend_services.h"
#include "catalogs.h"
#include "code_page.h"
#include "dialog_input.h"
#include "dialog_templates.h"
#include "dialogkit/memory_user_settings.h"
#include "icon_resources.h"
#include "leadergen_runner.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "mod_controls_support.h"
#include "mod_panel_ids.h"
#include "seeded_random.h"
#include "text_fit_check.h"
#include "utf.h"

namespace marvex {
namespace {

namespace user = dialogkit::testing::user;
namespace mod = modpanel::ids;
using mod_tests::idRange;
using mod_tests::idsOf;
using Texts = std::vector<std::string>;

// The program's own random service in these cases: a stream whose values the test knows, so
// that a run from it can be made again by leadergen.
constexpr std::uint64_t kProgramSeed = 20261225;

class MarvexMods : public ::testing::Test {
  protected:
    void open(std::filesystem::path leaders = {}) {
        context.leadersFile = leaders.empty() ? folder.path() / "Leaders.txt" : std::move(leaders);
        dialog = std::make_unique<CMarvexDlg>(context);
        dialog->setModServices({[this] { return gameFolder.u16string(); }, &store});
        dialog->create();
        dialog->surface().showWindow(true);
        user::settle();
        fakes.prompter.boxes.clear();
    }
    dialogkit::Surface& main() { return dialog->surface(); }
    dialogkit::Surface& mods() { return dialog->page(0).surface(); }
    std::string text(int id) { return leadercore::toUtf8(mods().text(id)); }
    Texts warnings() const {
        Texts texts;
        for (const auto& box : fakes.prompter.boxes) texts.push_back(leadercore::toUtf8(box.text));
        return texts;
    }
    void enterRun(const char16_t* tag, const char16_t* land, const char16_t* air,
                  const char16_t* sea) {
        user::chooseTab(main(), ids::kTabs, ids::kCountryPageIndex);
        user::retype(dialog->page(ids::kCountryPageIndex).surface(), ids::kCountryTag, tag);
        user::chooseTab(main(), ids::kTabs, 0);
        user::retype(main(), ids::kLandCount, land);
        user::retype(main(), ids::kAirCount, air);
        user::retype(main(), ids::kSeaCount, sea);
    }
    // Add, with the folder chooser answering `chosen`.
    void addFolder(const std::filesystem::path& chosen) {
        fakes.files.folderAnswer = chosen.u16string();
        user::click(mods(), mod::kAddFolder);
    }
    std::string leadergenFile(const std::string& args) {
        const LeadergenResult result = runLeadergen(other.path(), args + " -o Leaders.txt");
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return readBytes(other.path() / "Leaders.txt");
    }

    dialogkit::testing::BackendServices fakes{iconTable()};
    leadercore::SeededRandom programRandom{kProgramSeed};
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    TempFolder folder;
    TempFolder other;
    std::filesystem::path gameFolder = folder.path() / "game";
    MarvexContext context{fakes.services(catalog::fullCatalog()), programRandom, codePage, {}};
    dialogkit::MemoryUserSettings store;
    std::unique_ptr<CMarvexDlg> dialog;
};

TEST_F(MarvexMods, TheControlsStartSoThatARunIsTheOneOfEveryStart) {
    open();
    EXPECT_EQ(text(mod::kFirstId), "590000");
    EXPECT_EQ(mods().checkState(mod::kNextFree), 0);
    EXPECT_EQ(text(mod::kSeed), "");
    EXPECT_EQ(mods().itemCount(mod::kFolderList), 0);
    EXPECT_FALSE(mods().isEnabled(mod::kRemoveFolder));
    EXPECT_FALSE(mods().isEnabled(mod::kCheckIds));
    EXPECT_TRUE(mods().isEnabled(mod::kAddGameFolder));
    EXPECT_FALSE(main().isEnabled(ids::kByIdRange));

    enterRun(u"GER", u"3", u"2", u"1");
    user::click(main(), ids::kGenerate);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(leadercore::toUtf8(main().text(ids::kOutput)), "文件生成成功！");
    // The window's own random service keyed as leadergen keys a seed: the same bytes from
    // 590000 on, as every run of the window wrote before the mod controls.
    EXPECT_EQ(readBytes(context.leadersFile),
              leadergenFile("--country GER --land 3 --air 2 --sea 1 --seed " +
                            std::to_string(kProgramSeed)));
    EXPECT_EQ(idsOf(context.leadersFile), idRange(590000, 6));
}

TEST_F(MarvexMods, ASeedGivesTheBytesOfLeadergenWithThatSeed) {
    open();
    enterRun(u"SOV", u"4", u"0", u"2");
    user::retype(mods(), mod::kSeed, u"1001");
    user::click(main(), ids::kGenerate);
    const std::string written = readBytes(context.leadersFile);
    EXPECT_EQ(written, leadergenFile("--country SOV --land 4 --sea 2 --seed 1001"));
    // Each run starts the seed's stream again.
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(readBytes(context.leadersFile), written);
}

TEST_F(MarvexMods, TheFirstIdPlacesTheRunWithinLeadergensLimits) {
    open();
    enterRun(u"GER", u"2", u"1", u"0");
    user::retype(mods(), mod::kFirstId, u"1000000");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(idsOf(context.leadersFile), idRange(1000000, 3));
    EXPECT_EQ(readBytes(context.leadersFile),
              leadergenFile("--country GER --land 2 --air 1 --first-id 1000000 --seed " +
                            std::to_string(kProgramSeed)));

    std::filesystem::remove(context.leadersFile);
    user::retype(mods(), mod::kFirstId, u"0");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(warnings(), (Texts{"请输入一个介于 1 和 2147483647 之间的整数。"}));
    EXPECT_FALSE(std::filesystem::exists(context.leadersFile));
}

TEST_F(MarvexMods, ASeedThatIsNoNumberIsRefusedBeforeAnythingIsWritten) {
    open();
    enterRun(u"GER", u"1", u"0", u"0");
    user::retype(mods(), mod::kSeed, u"-1");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(warnings(),
              (Texts{"随机种子须为空，或为介于 0 和 18446744073709551615 之间的整数。"}));
    EXPECT_FALSE(std::filesystem::exists(context.leadersFile));
}

TEST_F(MarvexMods, ARunWhoseRangeHoldsADefinedIdIsRefusedNamingItsFileAndLine) {
    const std::filesystem::path modFolder = folder.path() / "MyMod";
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({123, 590004}));
    open();
    addFolder(modFolder);
    EXPECT_EQ(mods().itemCount(mod::kFolderList), 1);
    enterRun(u"GER", u"3", u"2", u"1");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(warnings(), (Texts{"将领ID 590004 已在 " + mod_tests::place(modFolder, "GER.txt", 4) +
                                 " 定义！" + mod_tests::kNothingWritten}));
    EXPECT_FALSE(std::filesystem::exists(context.leadersFile));
}

TEST_F(MarvexMods, TheNextFreeRangeHoldsOverTwoRunsIntoOneMod) {
    // Started in the mod's leaders folder, as a modder does: the runs write there.
    const std::filesystem::path modFolder = folder.path() / "MyMod";
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({590000, 590001, 590002}));
    const std::filesystem::path leaders = modFolder / "history" / "leaders" / "Leaders.txt";
    open(leaders);
    addFolder(modFolder);
    user::click(mods(), mod::kNextFree);
    enterRun(u"ENG", u"2", u"0", u"0");

    const dialogkit::testing::reader::AnnouncementRecorder recorder(main());
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(idsOf(leaders), idRange(590003, 2));
    EXPECT_EQ(leadercore::toUtf8(main().text(ids::kOutput)),
              "文件生成成功！\r\nID 590000-590001 中的 590000 已在 " +
                  mod_tests::place(modFolder, "GER.txt", 1) + " 定义，改用空闲ID 590003-590004。");
    // A screen reader hears the range taken with the success.
    if (dialogkit::testing::reader::hearsAnnouncements()) {
        ASSERT_FALSE(recorder.heard().empty());
        EXPECT_EQ(recorder.heard().back().control, ids::kOutput);
        EXPECT_EQ(recorder.heard().back().text, main().text(ids::kOutput));
    }
    // The file a run replaces does not count: building again takes the same range.
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(idsOf(leaders), idRange(590003, 2));

    std::filesystem::rename(leaders, leaders.parent_path() / "ENG.txt");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(idsOf(leaders), idRange(590005, 2));
    EXPECT_TRUE(warnings().empty());
}

TEST_F(MarvexMods, CheckIdsListsEveryIdDefinedTwiceWithAllItsPlaces) {
    writeLeaders(gameFolder, "ENG.txt", mod_tests::leaderBlocks({100, 200}));
    const std::filesystem::path modFolder = folder.path() / "MyMod";
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({200, 300, 100}));
    open();
    user::click(mods(), mod::kAddGameFolder);
    addFolder(modFolder);
    std::u16string shown;
    fakes.modal.queueDialog([&shown](dialogkit::Surface& list) {
        shown = list.text(mod::kDuplicatesText);
        user::click(list, dialogkit::kIdOk);
    });
    user::click(mods(), mod::kCheckIds);
    ASSERT_EQ(fakes.modal.dialogTitles, std::vector<std::u16string>{u"重复定义的ID"});
    EXPECT_EQ(leadercore::toUtf8(shown),
              "100 定义了 2 次：\r\n    " + mod_tests::place(gameFolder, "ENG.txt", 1) +
                  "\r\n    " + mod_tests::place(modFolder, "GER.txt", 7) + "\r\n" +
                  "200 定义了 2 次：\r\n    " + mod_tests::place(gameFolder, "ENG.txt", 4) +
                  "\r\n    " + mod_tests::place(modFolder, "GER.txt", 1) + "\r\n" +
                  "共读取 2 个文件中的 5 个将领ID，2 个ID重复定义。");
}

TEST_F(MarvexMods, FoldersAreAddedOnceAndRemovedByTheSelection) {
    const std::filesystem::path modFolder = folder.path() / "MyMod";
    open();
    addFolder({});  // the chooser cancelled
    EXPECT_EQ(mods().itemCount(mod::kFolderList), 0);
    ASSERT_EQ(fakes.files.folderRequests.size(), 1u);
    EXPECT_EQ(fakes.files.folderRequests[0].title, u"请选择游戏或模组文件夹");
    EXPECT_EQ(fakes.files.folderRequests[0].initialFolder, gameFolder.u16string());

    user::click(mods(), mod::kAddGameFolder);
    addFolder(modFolder);
    addFolder(modFolder);
    ASSERT_EQ(mods().itemCount(mod::kFolderList), 2);
    EXPECT_EQ(mods().itemText(mod::kFolderList, 0), gameFolder.u16string());
    EXPECT_EQ(mods().itemText(mod::kFolderList, 1), modFolder.u16string());
    EXPECT_TRUE(mods().isEnabled(mod::kCheckIds));

    user::chooseRow(mods(), mod::kFolderList, 0);
    user::click(mods(), mod::kRemoveFolder);
    ASSERT_EQ(mods().itemCount(mod::kFolderList), 1);
    EXPECT_EQ(mods().itemText(mod::kFolderList, 0), modFolder.u16string());
    // The store keeps the list as it now is, with no folder left past its count.
    EXPECT_EQ(store.read("mod.folders"), u"1");
    EXPECT_EQ(store.read("mod.folder.0"), modFolder.u16string());
    EXPECT_EQ(store.read("mod.folder.1"), std::nullopt);
    user::click(mods(), mod::kRemoveFolder);
    EXPECT_EQ(store.read("mod.folder.0"), std::nullopt);
    EXPECT_EQ(mods().itemCount(mod::kFolderList), 0);
    EXPECT_FALSE(mods().isEnabled(mod::kRemoveFolder));
    EXPECT_FALSE(mods().isEnabled(mod::kCheckIds));
}

TEST_F(MarvexMods, WhatTheUserLeftInTheControlsIsShownAtTheNextStart) {
    const std::filesystem::path modFolder = folder.path() / "MyMod";
    open();
    user::click(mods(), mod::kAddGameFolder);
    addFolder(modFolder);
    user::click(mods(), mod::kNextFree);
    user::retype(mods(), mod::kFirstId, u"700000");
    user::retype(mods(), mod::kSeed, u"42");
    user::pressEscape(main(), ids::kLandCount);
    dialog.reset();

    open();
    EXPECT_EQ(text(mod::kFirstId), "700000");
    EXPECT_EQ(mods().checkState(mod::kNextFree), 1);
    EXPECT_EQ(text(mod::kSeed), "42");
    ASSERT_EQ(mods().itemCount(mod::kFolderList), 2);
    EXPECT_EQ(mods().itemText(mod::kFolderList, 0), gameFolder.u16string());
    EXPECT_EQ(mods().itemText(mod::kFolderList, 1), modFolder.u16string());
    EXPECT_TRUE(mods().isEnabled(mod::kCheckIds));
}

TEST_F(MarvexMods, AWindowWhoseControlsNobodyChangedLeavesNoTrace) {
    open();
    enterRun(u"GER", u"1", u"0", u"0");
    user::click(main(), ids::kGenerate);
    user::pressEscape(main(), ids::kLandCount);
    EXPECT_EQ(store.writes(), 0);
}

TEST_F(MarvexMods, TheGamesFolderCanBeAddedOnlyWhereTheGameWasFound) {
    gameFolder.clear();
    open();
    EXPECT_FALSE(mods().isEnabled(mod::kAddGameFolder));
}

// Page 0 is no specified layout: its Chinese has to fit at every DPI.
TEST(MarvexModLayout, ThePageTextsFitAtEveryDpi) {
    dialogkit::testing::BackendServices fakes{iconTable()};
    const auto main = fakes.toolkit.build(mainDialogTemplate(), catalog::fullCatalog());
    const dialogkit::DialogTemplate& page = pageTemplate(0);
    const auto built = fakes.toolkit.build(page, catalog::fullCatalog(), main.get(), ids::kTabs);
    dialog_tests::checkEveryText(*built, page, catalog::fullCatalog(),
                                 dialog_tests::Judge::MustFit);
}

}  // namespace
}  // namespace marvex
