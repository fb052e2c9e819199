#pragma once
// The mod controls through a window that hosts them, written once and run for each program
// (INSTANTIATE_TYPED_TEST_SUITE_P with its host, see mod_panel_window.h) on the backend of the
// build: a run nobody touched starts at 590000 and a typed seed gives the same bytes every
// run, the first ID places a run, refused values write nothing, a range that holds a defined
// ID is refused naming its place, the next free range holds over two runs into one mod,
// folders are listed once, Check IDs lists every ID defined twice, what the user left is
// shown at the next start, and a listed folder adds no box to any of the host's refusals. The same
// in English: mod_panel_english_cases.h.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "assistive_reader.h"
#include "dialog_input.h"
#include "files/path_text.h"
#include "mod_controls_support.h"
#include "mod_panel_window.h"
#include "modpanel/mod_panel_ids.h"
#include "other_run_lock.h"
#include "records/utf.h"

namespace mod_tests {

namespace user = dialogkit::testing::user;
namespace mod = modpanel::ids;

template <class Host>
class ModPanel : public ModPanelWindow<Host> {};
TYPED_TEST_SUITE_P(ModPanel);

TYPED_TEST_P(ModPanel, AnUntouchedRunIsTheRunOfEveryStartAndATypedSeedGivesItsBytesEveryRun) {
    auto& h = this->host;
    h.open();
    EXPECT_EQ(this->modText(mod::kFirstId), "590000");
    EXPECT_EQ(h.mods().checkState(mod::kNextFree), 0);
    EXPECT_EQ(this->modText(mod::kSeed), "");
    EXPECT_EQ(h.mods().itemCount(mod::kFolderList), 0);
    EXPECT_FALSE(h.mods().isEnabled(mod::kRemoveFolder));
    EXPECT_FALSE(h.mods().isEnabled(mod::kCheckIds));
    EXPECT_TRUE(h.mods().isEnabled(mod::kAddGameFolder));
    EXPECT_FALSE(h.main().isEnabled(TypeParam::kByIdRange));

    h.enterRun(u"GER", u"3", u"2", u"1");
    this->generate();
    EXPECT_TRUE(h.warnings().empty());
    EXPECT_EQ(this->pane(), "文件生成成功！");
    EXPECT_EQ(idsOf(h.leadersFile), idRange(590000, 6));
    const std::string fromProgram = readBytes(h.leadersFile);

    // The program's source is keyed as a typed seed is: that seed gives its bytes again, and
    // again at every run, as each run starts the seed's stream anew.
    user::retype(h.mods(), mod::kSeed, TypeParam::kProgramSeed);
    this->generate();
    EXPECT_EQ(readBytes(h.leadersFile), fromProgram);
    this->generate();
    EXPECT_EQ(readBytes(h.leadersFile), fromProgram);
}

TYPED_TEST_P(ModPanel, TheFirstIdPlacesTheRun) {
    auto& h = this->host;
    h.open();
    h.enterRun(u"GER", u"1", u"1", u"0");
    user::retype(h.mods(), mod::kFirstId, u"700000");
    this->generate();
    EXPECT_TRUE(h.warnings().empty());
    EXPECT_EQ(idsOf(h.leadersFile), idRange(700000, 2));
}

struct RefusedValue {
    int control;
    const char16_t* typed;
    const char* warning;
};

TYPED_TEST_P(ModPanel, AFirstIdOrSeedOutsideItsLimitsIsRefusedBeforeAnythingIsWritten) {
    const RefusedValue refused[] = {
        {mod::kFirstId, u"0", "请输入一个介于 1 和 2147483647 之间的整数。"},
        {mod::kFirstId, u"abc", "请输入一个整数。"},
        {mod::kSeed, u"-1", "随机种子须为空，或为介于 0 和 18446744073709551615 之间的整数。"},
    };
    for (const RefusedValue& value : refused) {
        SCOPED_TRACE(leadercore::toUtf8(value.typed));
        TypeParam h;
        h.open();
        h.enterRun(u"GER", u"1", u"0", u"0");
        user::retype(h.mods(), value.control, value.typed);
        generateIn(h);
        EXPECT_EQ(h.warnings(), Texts{value.warning});
        EXPECT_FALSE(std::filesystem::exists(h.leadersFile));
    }
}

struct DefinedInTheRange {
    const char* name;
    std::vector<std::int64_t> defined;  // in a leaders file of the mod
    const char16_t* counts[3];          // land, air, sea
    std::int64_t refused;
    int line;
};

TYPED_TEST_P(ModPanel, ARunWhoseRangeHoldsADefinedIdIsRefusedNamingItsFileAndLine) {
    const DefinedInTheRange rows[] = {
        {"InTheLandRange", {590001}, {u"2", u"0", u"0"}, 590001, 1},
        {"InTheAirRangePastTheLandRange", {123, 590004}, {u"3", u"2", u"1"}, 590004, 4},
    };
    for (const DefinedInTheRange& row : rows) {
        SCOPED_TRACE(row.name);
        TypeParam h;
        const std::filesystem::path modFolder = h.folder.path() / "MyMod";
        writeLeaders(modFolder, "GER.txt", leaderBlocks(row.defined));
        h.open();
        addFolderTo(h, modFolder);
        EXPECT_EQ(h.mods().itemCount(mod::kFolderList), 1);
        h.enterRun(u"GER", row.counts[0], row.counts[1], row.counts[2]);
        generateIn(h);
        EXPECT_EQ(h.warnings(),
                  (Texts{"将领ID " + std::to_string(row.refused) + " 已在 " +
                         place(modFolder, "GER.txt", row.line) + " 定义！" + kNothingWritten}));
        EXPECT_FALSE(std::filesystem::exists(h.leadersFile));
    }
}

struct TakenRange {
    const char* name;
    std::vector<std::int64_t> defined;  // in GER.txt of the mod, the first on line 1
    const char16_t* counts[3];          // land, air, sea
    const char* taken;                  // the pane's words before the defined ID's place
    const char* instead;                // and after it
    std::int64_t firstFree;
    std::int64_t count;
};

TYPED_TEST_P(ModPanel, TheNextFreeRangeHoldsOverTwoRunsIntoOneMod) {
    const TakenRange rows[] = {
        {"TheFirstIdsTaken",
         {590000, 590001, 590002},
         {u"2", u"0", u"0"},
         "ID 590000-590001 中的 590000 已在 ",
         " 定义，改用空闲ID 590003-590004。",
         590003,
         2},
        {"AnIdWithinTheRangeOfThreeTypes",
         {590001},
         {u"1", u"1", u"1"},
         "ID 590000-590002 中的 590001 已在 ",
         " 定义，改用空闲ID 590002-590004。",
         590002,
         3},
    };
    for (const TakenRange& row : rows) {
        SCOPED_TRACE(row.name);
        TypeParam h;
        // Started in the mod's leaders folder, as a modder does: the runs write there.
        const std::filesystem::path modFolder = h.folder.path() / "MyMod";
        writeLeaders(modFolder, "GER.txt", leaderBlocks(row.defined));
        const std::filesystem::path leaders = modFolder / "history" / "leaders" / "Leaders.txt";
        h.open(leaders);
        addFolderTo(h, modFolder);
        user::click(h.mods(), mod::kNextFree);
        h.enterRun(u"GER", row.counts[0], row.counts[1], row.counts[2]);

        const dialogkit::testing::reader::AnnouncementRecorder recorder(h.main());
        generateIn(h);
        EXPECT_EQ(idsOf(leaders), idRange(row.firstFree, row.count));
        EXPECT_EQ(paneOf(h), "文件生成成功！\r\n" + std::string(row.taken) +
                                 place(modFolder, "GER.txt", 1) + row.instead);
        // A screen reader hears the range taken with the success.
        if (dialogkit::testing::reader::hearsAnnouncements()) {
            ASSERT_FALSE(recorder.heard().empty());
            EXPECT_EQ(recorder.heard().back().control, TypeParam::kOutput);
            EXPECT_EQ(recorder.heard().back().text, h.main().text(TypeParam::kOutput));
        }
        // The file a run replaces does not count: building again takes the same range.
        generateIn(h);
        EXPECT_EQ(idsOf(leaders), idRange(row.firstFree, row.count));

        // Once the run's file is one of the mod's, the next run goes past it.
        std::filesystem::rename(leaders, leaders.parent_path() / "GER2.txt");
        generateIn(h);
        EXPECT_EQ(idsOf(leaders), idRange(row.firstFree + row.count, row.count));
        EXPECT_TRUE(h.warnings().empty());
    }
}

TYPED_TEST_P(ModPanel, FoldersAreAddedOnceAndRemovedByTheSelection) {
    auto& h = this->host;
    h.open();
    this->addFolder({});  // the chooser cancelled
    EXPECT_EQ(h.mods().itemCount(mod::kFolderList), 0);
    ASSERT_EQ(h.fakes.files.folderRequests.size(), 1u);
    EXPECT_EQ(h.fakes.files.folderRequests[0].title, u"请选择游戏或模组文件夹");
    EXPECT_EQ(h.fakes.files.folderRequests[0].initialFolder, h.gameFolder.u16string());

    user::click(h.mods(), mod::kAddGameFolder);
    this->addFolder(this->modFolder);
    this->addFolder(this->modFolder);
    this->expectListed({h.gameFolder, this->modFolder});
    EXPECT_TRUE(h.mods().isEnabled(mod::kCheckIds));

    user::chooseRow(h.mods(), mod::kFolderList, 0);
    user::click(h.mods(), mod::kRemoveFolder);
    this->expectListed({this->modFolder});
    // The store keeps the list as it now is, with no folder left past its count.
    EXPECT_EQ(h.store.read("mod.folders"), u"1");
    EXPECT_EQ(h.store.read("mod.folder.0"), this->modFolder.u16string());
    EXPECT_EQ(h.store.read("mod.folder.1"), std::nullopt);
    user::click(h.mods(), mod::kRemoveFolder);
    EXPECT_EQ(h.store.read("mod.folder.0"), std::nullopt);
    EXPECT_EQ(h.mods().itemCount(mod::kFolderList), 0);
    EXPECT_FALSE(h.mods().isEnabled(mod::kRemoveFolder));
    EXPECT_FALSE(h.mods().isEnabled(mod::kCheckIds));
}

TYPED_TEST_P(ModPanel, TheGamesFolderCanBeAddedOnlyWhereTheGameWasFound) {
    auto& h = this->host;
    h.gameFolder.clear();
    h.open();
    EXPECT_FALSE(h.mods().isEnabled(mod::kAddGameFolder));
}

TYPED_TEST_P(ModPanel, CheckIdsListsEveryIdDefinedTwiceWithAllItsPlaces) {
    auto& h = this->host;
    writeLeaders(h.gameFolder, "ENG.txt", leaderBlocks({100, 200}));
    writeLeaders(this->modFolder, "GER.txt", leaderBlocks({200, 300, 100}));
    h.open();
    user::click(h.mods(), mod::kAddGameFolder);
    this->addFolder(this->modFolder);
    const std::string shown =
        this->checkIds([](dialogkit::Surface& list) { user::click(list, dialogkit::kIdOk); });
    ASSERT_EQ(h.fakes.modal.dialogTitles, std::vector<std::u16string>{u"重复定义的ID"});
    EXPECT_EQ(shown, "100 定义了 2 次：\r\n    " + place(h.gameFolder, "ENG.txt", 1) + "\r\n    " +
                         place(this->modFolder, "GER.txt", 7) + "\r\n" +
                         "200 定义了 2 次：\r\n    " + place(h.gameFolder, "ENG.txt", 4) +
                         "\r\n    " + place(this->modFolder, "GER.txt", 1) + "\r\n" +
                         "共读取 2 个文件中的 5 个将领ID，2 个ID重复定义。");
}

TYPED_TEST_P(ModPanel, CheckIdsListsAnIdDefinedTwiceInOneFileAndClosesOnEscape) {
    auto& h = this->host;
    writeLeaders(h.gameFolder, "A.txt", leaderBlocks({5, 5}));
    h.open();
    user::click(h.mods(), mod::kAddGameFolder);
    const std::string shown = this->checkIds(
        [](dialogkit::Surface& list) { user::pressEscape(list, mod::kDuplicatesText); });
    EXPECT_EQ(shown, "5 定义了 2 次：\r\n    " + place(h.gameFolder, "A.txt", 1) + "\r\n    " +
                         place(h.gameFolder, "A.txt", 4) + "\r\n" +
                         "共读取 1 个文件中的 2 个将领ID，1 个ID重复定义。");
}

// Left by the program's own way out and by the close box: each keeps what was changed since.
TYPED_TEST_P(ModPanel, WhatTheUserLeftInTheControlsIsShownAtTheNextStart) {
    auto& h = this->host;
    h.open();
    user::click(h.mods(), mod::kAddGameFolder);
    this->addFolder(this->modFolder);
    user::click(h.mods(), mod::kNextFree);
    user::retype(h.mods(), mod::kFirstId, u"700000");
    user::retype(h.mods(), mod::kSeed, u"42");
    h.leave();

    h.open();
    EXPECT_EQ(this->modText(mod::kFirstId), "700000");
    EXPECT_EQ(h.mods().checkState(mod::kNextFree), 1);
    EXPECT_EQ(this->modText(mod::kSeed), "42");
    this->expectListed({h.gameFolder, this->modFolder});
    EXPECT_TRUE(h.mods().isEnabled(mod::kCheckIds));

    user::chooseRow(h.mods(), mod::kFolderList, 0);
    user::click(h.mods(), mod::kRemoveFolder);
    user::click(h.mods(), mod::kNextFree);
    user::retype(h.mods(), mod::kFirstId, u"650000");
    user::retype(h.mods(), mod::kSeed, u"9");
    user::closeWindow(h.main());

    h.open();
    EXPECT_EQ(this->modText(mod::kFirstId), "650000");
    EXPECT_EQ(h.mods().checkState(mod::kNextFree), 0);
    EXPECT_EQ(this->modText(mod::kSeed), "9");
    this->expectListed({this->modFolder});
}

TYPED_TEST_P(ModPanel, AWindowWhoseControlsNobodyChangedLeavesNoTrace) {
    auto& h = this->host;
    h.open();
    this->generate();  // refused (no tag)
    h.enterRun(u"GER", u"1", u"0", u"0");
    this->generate();
    h.leave();
    h.open();
    user::closeWindow(h.main());
    EXPECT_EQ(h.store.writes(), 0);
}

// An accelerator works only while its control does: with the button disabled Alt+G clicks
// nothing and types nothing into the box with the focus.
TYPED_TEST_P(ModPanel, TheGameFolderAcceleratorWorksOnlyWhileTheButtonIsEnabled) {
    auto& h = this->host;
    const std::filesystem::path game = h.gameFolder;
    for (const bool gameFound : {false, true}) {
        h.gameFolder = gameFound ? game : std::filesystem::path();
        h.open();
        h.mods().setFocus(mod::kFirstId);
        user::pressAccelerator(h.main(), u'g');
        EXPECT_EQ(h.mods().itemCount(mod::kFolderList), gameFound ? 1 : 0) << gameFound;
        EXPECT_EQ(this->modText(mod::kFirstId), "590000") << gameFound;
        h.leave();
    }
}

// Another run holds the lock of the mod's leaders folder: the window writes nothing, says in
// the pane and in one box that another run is writing to that folder, and keeps the
// previous file; once the lock is free the next Generate writes.
TYPED_TEST_P(ModPanel, WhileAnotherRunWritesToAFolderTheRunWaitsAndThenWritesNothing) {
    auto& h = this->host;
    writeLeaders(this->modFolder, "GER.txt", leaderBlocks({123}));
    const std::filesystem::path leaders = this->modFolder / "history" / "leaders";
    h.open();
    writeBytes(h.leadersFile, "previous");
    this->addFolder(this->modFolder);
    h.enterRun(u"GER", u"1", u"1", u"1");
    {
        OtherRunLock other(leaders);
        ASSERT_TRUE(other.held());
        this->generate();
    }
    const std::string busy = "另一个生成正在写入文件夹 " +
                             leadercore::pathText(std::filesystem::canonical(leaders)) +
                             "，本次生成已取消。" + kNothingWritten;
    EXPECT_EQ(h.warnings(), (Texts{busy}));
    EXPECT_EQ(this->pane(), busy);
    EXPECT_EQ(readBytes(h.leadersFile), "previous");

    h.fakes.prompter.boxes.clear();
    this->generate();
    EXPECT_EQ(h.warnings(), Texts{});
    EXPECT_EQ(idsOf(h.leadersFile), idRange(590000, 3));
}

// A tag only a listed mod's countries.txt defines is known to Preview as it is to Generate;
// without it Preview refuses the tag as it refuses any unknown one, and nothing is written.
TYPED_TEST_P(ModPanel, PreviewKnowsTheTagsTheListedFoldersDefine) {
    auto& h = this->host;
    const std::filesystem::path countries = this->modFolder / "common" / "countries.txt";
    std::filesystem::create_directories(countries.parent_path());
    writeBytes(countries, "QQX = \"countries/Queequeg.txt\"\n");
    h.open();
    h.requireKnownTags();
    h.enterRun(u"QQX", u"1", u"0", u"0");
    user::click(h.main(), TypeParam::kPreview);
    const Texts unknown = h.warnings();
    ASSERT_FALSE(unknown.empty());

    this->addFolder(this->modFolder);
    h.fakes.prompter.boxes.clear();
    user::click(h.main(), TypeParam::kPreview);
    EXPECT_EQ(h.warnings(), Texts{});
    EXPECT_NE(this->pane().find("QQX"), std::string::npos) << this->pane();

    std::filesystem::remove(countries);
    user::click(h.main(), TypeParam::kPreview);
    EXPECT_EQ(h.warnings(), unknown);
    EXPECT_FALSE(std::filesystem::exists(h.leadersFile));
}

// Every refusal of the host's shows its boxes, and a folder in the list adds none to any.
TYPED_TEST_P(ModPanel, EveryRefusalShowsTheSameBoxesWithAndWithoutFolders) {
    auto& h = this->host;
    const std::filesystem::path emptyMod = h.folder.path() / "EmptyMod";
    std::filesystem::create_directories(emptyMod);
    for (const Refusal& refusal : TypeParam::refusals()) {
        for (const bool withFolder : {false, true}) {
            h.store = dialogkit::MemoryUserSettings();
            h.open();
            if (withFolder) this->addFolder(emptyMod);
            h.enterRun(refusal.tag, refusal.land, refusal.air, u"0");
            user::retype(h.mods(), mod::kFirstId, refusal.firstId);
            user::retype(h.mods(), mod::kSeed, refusal.seed);
            h.fakes.prompter.boxes.clear();
            this->generate();
            EXPECT_EQ(h.warnings(), refusal.boxes)
                << refusal.what << (withFolder ? ", a folder listed" : "");
        }
    }
}

REGISTER_TYPED_TEST_SUITE_P(ModPanel,
                            AnUntouchedRunIsTheRunOfEveryStartAndATypedSeedGivesItsBytesEveryRun,
                            EveryRefusalShowsTheSameBoxesWithAndWithoutFolders,
                            TheFirstIdPlacesTheRun,
                            AFirstIdOrSeedOutsideItsLimitsIsRefusedBeforeAnythingIsWritten,
                            ARunWhoseRangeHoldsADefinedIdIsRefusedNamingItsFileAndLine,
                            TheNextFreeRangeHoldsOverTwoRunsIntoOneMod,
                            FoldersAreAddedOnceAndRemovedByTheSelection,
                            TheGamesFolderCanBeAddedOnlyWhereTheGameWasFound,
                            CheckIdsListsEveryIdDefinedTwiceWithAllItsPlaces,
                            CheckIdsListsAnIdDefinedTwiceInOneFileAndClosesOnEscape,
                            WhatTheUserLeftInTheControlsIsShownAtTheNextStart,
                            AWindowWhoseControlsNobodyChangedLeavesNoTrace,
                            TheGameFolderAcceleratorWorksOnlyWhileTheButtonIsEnabled,
                            WhileAnotherRunWritesToAFolderTheRunWaitsAndThenWritesNothing,
                            PreviewKnowsTheTagsTheListedFoldersDefine);

}  // namespace mod_tests
