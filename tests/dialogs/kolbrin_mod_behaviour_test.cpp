// Kolbrin's mod controls in group 1032 through the window: an untouched run starts at 590000
// as before, a seed replaces the program's random service with the same stream every time,
// a range that holds a defined ID is refused naming its place, the next free range holds over
// two runs into one mod, and Check IDs lists the IDs defined twice. Qt and Win32 alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend_services.h"
#include "catalogs.h"
#include "dialog_input.h"
#include "dialog_templates.h"
#include "dialogkit/memory_user_settings.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "mod_controls_support.h"
#include "mod_panel_ids.h"
#include "seeded_random.h"
#include "text_fit_check.h"
#include "utf.h"

namespace kolbrin {
namespace {

namespace user = dialogkit::testing::user;
namespace mod = modpanel::ids;
using mod_tests::idRange;
using mod_tests::idsOf;
using Texts = std::vector<std::string>;

constexpr std::uint64_t kProgramSeed = 77;

class KolbrinMods : public ::testing::Test {
  protected:
    void open(std::filesystem::path leaders = {}) {
        leadersFile = leaders.empty() ? folder.path() / "Leaders.txt" : std::move(leaders);
        dialog = std::make_unique<CMarvexDlg>(kit.services(catalog::compactCatalog()),
                                              programRandom, leadersFile);
        dialog->setModServices({[this] { return gameFolder.u16string(); }, &store});
        dialog->create();
        main().showWindow(true);
        user::settle();
        kit.prompter.boxes.clear();
    }
    dialogkit::Surface& main() { return dialog->surface(); }
    Texts warnings() const {
        Texts texts;
        for (const auto& box : kit.prompter.boxes) texts.push_back(leadercore::toUtf8(box.text));
        return texts;
    }
    void enterRun(const char16_t* land, const char16_t* air, const char16_t* sea) {
        user::retype(main(), ids::kCountryTag, u"GER");
        user::retype(main(), ids::kLandCount, land);
        user::retype(main(), ids::kAirCount, air);
        user::retype(main(), ids::kSeaCount, sea);
    }
    void addFolder(const std::filesystem::path& chosen) {
        kit.files.folderAnswer = chosen.u16string();
        user::click(main(), mod::kAddFolder);
    }

    dialogkit::testing::BackendServices kit{iconTable()};
    leadercore::SeededRandom programRandom{kProgramSeed};
    TempFolder folder;
    std::filesystem::path gameFolder = folder.path() / "game";
    std::filesystem::path leadersFile;
    dialogkit::MemoryUserSettings store;
    std::unique_ptr<CMarvexDlg> dialog;
};

TEST_F(KolbrinMods, AnUntouchedRunIsTheRunOfEveryStartAndASeedReplacesTheProgramsSource) {
    open();
    EXPECT_EQ(main().text(mod::kFirstId), u"590000");
    EXPECT_EQ(main().checkState(mod::kNextFree), 0);
    EXPECT_EQ(main().text(mod::kSeed), u"");
    EXPECT_FALSE(main().isEnabled(ids::kByIdRange));
    enterRun(u"2", u"1", u"1");
    user::click(main(), ids::kGenerate);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    EXPECT_EQ(idsOf(leadersFile), idRange(590000, 4));
    const std::string fromProgram = readBytes(leadersFile);

    // The program's source was keyed from kProgramSeed: that seed typed in gives its bytes
    // again, and again at every run.
    user::retype(main(), mod::kSeed, u"77");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(readBytes(leadersFile), fromProgram);
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(readBytes(leadersFile), fromProgram);
}

TEST_F(KolbrinMods, TheFirstIdPlacesTheRunAndIsRefusedOutsideItsLimits) {
    open();
    enterRun(u"1", u"1", u"0");
    user::retype(main(), mod::kFirstId, u"700000");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(idsOf(leadersFile), idRange(700000, 2));
    user::retype(main(), mod::kFirstId, u"abc");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(warnings(), (Texts{"请输入一个整数。"}));
}

TEST_F(KolbrinMods, ARunWhoseRangeHoldsADefinedIdIsRefusedNamingItsFileAndLine) {
    const std::filesystem::path modFolder = folder.path() / "MyMod";
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({590001}));
    open();
    addFolder(modFolder);
    enterRun(u"2", u"0", u"0");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(warnings(), (Texts{"将领ID 590001 已在 " + mod_tests::place(modFolder, "GER.txt", 1) +
                                 " 定义！" + mod_tests::kNothingWritten}));
    EXPECT_FALSE(std::filesystem::exists(leadersFile));
}

// Kolbrin goes on with a negative count after its warning: the air range then starts below
// the first ID, and the IDs it takes there are checked as well.
TEST_F(KolbrinMods, IdsBelowTheFirstThatANegativeCountReachesAreCheckedToo) {
    const std::filesystem::path modFolder = folder.path() / "MyMod";
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({589999}));
    open();
    addFolder(modFolder);
    enterRun(u"-2", u"5", u"0");
    user::click(main(), ids::kGenerate);
    ASSERT_FALSE(warnings().empty());
    EXPECT_EQ(warnings().back(), "将领ID 589999 已在 " + mod_tests::place(modFolder, "GER.txt", 1) +
                                     " 定义！" + mod_tests::kNothingWritten);
    EXPECT_FALSE(std::filesystem::exists(leadersFile));
}

TEST_F(KolbrinMods, TheNextFreeRangeHoldsOverTwoRunsIntoOneMod) {
    const std::filesystem::path modFolder = folder.path() / "MyMod";
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({590001}));
    const std::filesystem::path leaders = modFolder / "history" / "leaders" / "Leaders.txt";
    open(leaders);
    addFolder(modFolder);
    user::click(main(), mod::kNextFree);
    enterRun(u"1", u"1", u"1");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(idsOf(leaders), idRange(590002, 3));
    EXPECT_EQ(leadercore::toUtf8(main().text(ids::kOutput)),
              "文件生成成功！\r\nID 590000-590002 中的 590001 已在 " +
                  mod_tests::place(modFolder, "GER.txt", 1) + " 定义，改用空闲ID 590002-590004。");
    std::filesystem::rename(leaders, leaders.parent_path() / "GER2.txt");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(idsOf(leaders), idRange(590005, 3));
}

TEST_F(KolbrinMods, WhatTheUserLeftInTheControlsIsShownAtTheNextStart) {
    open();
    user::click(main(), ids::kGenerate);  // refused (no tag): nothing changed, nothing kept
    user::click(main(), ids::kExit);
    EXPECT_EQ(store.writes(), 0);
    dialog.reset();

    open();
    user::click(main(), mod::kAddGameFolder);
    user::click(main(), mod::kNextFree);
    user::retype(main(), mod::kFirstId, u"650000");
    user::retype(main(), mod::kSeed, u"9");
    user::closeWindow(main());
    dialog.reset();

    open();
    EXPECT_EQ(main().text(mod::kFirstId), u"650000");
    EXPECT_EQ(main().checkState(mod::kNextFree), 1);
    EXPECT_EQ(main().text(mod::kSeed), u"9");
    ASSERT_EQ(main().itemCount(mod::kFolderList), 1);
    EXPECT_EQ(main().itemText(mod::kFolderList, 0), gameFolder.u16string());
}

TEST_F(KolbrinMods, CheckIdsListsEveryIdDefinedTwice) {
    writeLeaders(gameFolder, "A.txt", mod_tests::leaderBlocks({5, 5}));
    open();
    user::click(main(), mod::kAddGameFolder);
    std::u16string shown;
    kit.modal.queueDialog([&shown](dialogkit::Surface& list) {
        shown = list.text(mod::kDuplicatesText);
        user::pressEscape(list, mod::kDuplicatesText);
    });
    user::click(main(), mod::kCheckIds);
    EXPECT_EQ(leadercore::toUtf8(shown), "5 定义了 2 次：\r\n    " +
                                             mod_tests::place(gameFolder, "A.txt", 1) + "\r\n    " +
                                             mod_tests::place(gameFolder, "A.txt", 4) + "\r\n" +
                                             "共读取 1 个文件中的 2 个将领ID，1 个ID重复定义。");
}

// The group's rows are no specified layout: their Chinese has to fit at every DPI.
TEST(KolbrinModLayout, TheModControlsTextsFitInsideTheirGroupAtEveryDpi) {
    dialogkit::testing::BackendServices kit{iconTable()};
    const dialogkit::DialogTemplate& whole = mainDialogTemplate();
    const dialogkit::ControlSpec* group = dialog_tests::rowOf(whole, ids::kByIdGroup);
    ASSERT_NE(group, nullptr);
    std::vector<dialogkit::ControlSpec> inside;
    for (const dialogkit::ControlSpec& row : whole.controls) {
        const bool within = row.rect.x > group->rect.x &&
                            row.rect.x + row.rect.width < group->rect.x + group->rect.width &&
                            row.rect.y > group->rect.y + 8 &&
                            row.rect.y + row.rect.height < group->rect.y + group->rect.height;
        if (within) inside.push_back(row);
    }
    // Two labels, the hidden one that names the folder list, the controls 1951 to 1958.
    EXPECT_EQ(inside.size(), 11u);
    dialogkit::DialogTemplate modRows = whole;
    modRows.controls = inside;
    const auto surface = kit.toolkit.build(modRows, catalog::compactCatalog());
    dialog_tests::checkEveryText(*surface, modRows, catalog::compactCatalog(),
                                 dialog_tests::Judge::MustFit);
}

}  // namespace
}  // namespace kolbrin
