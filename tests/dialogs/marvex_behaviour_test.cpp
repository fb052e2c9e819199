// Marvex's main dialog and its menu commands, through the neutral input calls: the same
// cases hold on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "marvex_dialog_fixture.h"
#include "placement_check.h"
#include "records/catalog_numbers.h"
#include "text_lines.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using Texts = std::vector<std::u16string>;

// After a run succeeded, a refused or failed one must not leave its success in the pane: the
// pane shows why (or nothing, when Leaders.txt could not be created), as the box does.
struct AfterSuccessCase {
    // Used as the suffix of the test's name, so it has to be unique in the list and hold only
    // letters, digits and underscores.
    const char* name;
    const char16_t* tag;
    const char16_t* landCount;
    bool leadersFileBlocked;  // a folder where Leaders.txt belongs
    std::u16string pane;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct; without it a failing case would be reported as raw bytes.
void PrintTo(const AfterSuccessCase& c, std::ostream* os) {
    *os << c.name;
}

class AfterASuccess : public MarvexDialog,
                      public ::testing::WithParamInterface<AfterSuccessCase> {};

TEST_P(AfterASuccess, ARefusedOrFailedRunLeavesNoSuccessInThePane) {
    const AfterSuccessCase& c = GetParam();
    user::chooseTab(main(), ids::kTabs, 2);
    user::retype(page(2), ids::kCountryTag, u"ger");
    user::retype(main(), ids::kLandCount, u"1");
    user::click(main(), ids::kGenerate);
    // An ASSERT, because without a success in the pane the second half could not show that one was
    // removed.
    ASSERT_EQ(main().text(ids::kOutput), u"文件生成成功！");

    user::retype(page(2), ids::kCountryTag, c.tag);
    user::retype(main(), ids::kLandCount, c.landCount);
    if (c.leadersFileBlocked) {
        // The first run left a regular file at this path, and create_directory cannot put a folder
        // where a file exists. The folder then keeps the second run from creating Leaders.txt.
        std::filesystem::remove(leadersFile());
        std::filesystem::create_directory(leadersFile());
    }
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(main().text(ids::kOutput), c.pane);
}

// Each row spoils one input of the successful run and keeps the others. For the total, 410000
// leaders counted from ID 590000 give 1000000, while 409999 is the most a run holds.
INSTANTIATE_TEST_SUITE_P(
    Runs, AfterASuccess,
    ::testing::Values(AfterSuccessCase{"EmptyTag", u"", u"1", false, u"国家代码不能为空！"},
                      AfterSuccessCase{"UnknownTag", u"xyz", u"1", false, u"国家代码不存在！"},
                      AfterSuccessCase{"TotalPastTheRoom", u"ger", u"410000", false,
                                       u"将领数量超出可以生成的范围！"},
                      AfterSuccessCase{"LeadersTxtCannotBeCreated", u"ger", u"1", true, u""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MarvexDialog, EachTabShowsItsPageOnly) {
    // The window opens on tab 0, so each of these choices is a real change, and the last one
    // returns to the first page.
    for (int tab : {3, 5, 0}) {
        user::chooseTab(main(), ids::kTabs, tab);
        EXPECT_EQ(main().currentIndex(ids::kTabs), tab);
        // Every page is looked at after every change, so a page left visible is caught: once tab 5
        // is chosen, page 3 has to be hidden again.
        for (int i = 0; i < ids::kPageCount; ++i) EXPECT_EQ(page(i).isWindowShown(), i == tab);
    }
}

TEST_F(MarvexDialog, StartsOnTheEmptyGlobalPageWithCountsZeroAndManualMode) {
    auto& s = main();
    EXPECT_EQ(s.title(), u"Marvex");
    EXPECT_EQ(s.currentIndex(ids::kTabs), 0);
    // Has to hold kPageCount captions in tab order, because the loop below indexes it up to that
    // number.
    const Texts tabs{u"全局", u"名字", u"国家", u"技能", u"特质", u"头像"};
    ASSERT_EQ(s.itemCount(ids::kTabs), ids::kPageCount);
    for (int i = 0; i < ids::kPageCount; ++i) {
        EXPECT_EQ(s.itemText(ids::kTabs, i), tabs[static_cast<std::size_t>(i)]);
        EXPECT_EQ(page(i).isWindowShown(), i == 0) << i;
    }
    EXPECT_EQ(s.text(ids::kOutput), u"");
    for (int count : {ids::kLandCount, ids::kAirCount, ids::kSeaCount}) {
        EXPECT_EQ(s.text(count), u"0");
    }
    EXPECT_EQ(s.checkState(ids::kManualCounts), 1);
    EXPECT_EQ(s.checkState(ids::kByIdRange), 0);
    // The by-ID box cannot be clicked; the mode changes through the manual box, which sets both.
    EXPECT_FALSE(s.isEnabled(ids::kByIdRange));
    EXPECT_FALSE(s.isShown(ids::kProgress));
    EXPECT_FALSE(s.isShown(dialogkit::kIdOk));
    // Hidden and disabled, so no user click reaches this button; the preset test raises its
    // Clicked event with notify instead.
    EXPECT_FALSE(s.isEnabled(dialogkit::kIdOk));
    EXPECT_TRUE(s.isEnabled(ids::kPreview));
    EXPECT_TRUE(s.isEnabled(ids::kGenerate));
    EXPECT_EQ(s.text(ids::kExit), u"退出");
}

TEST_F(MarvexDialog, ModeBoxesAlwaysShowOppositeStates) {
    user::click(main(), ids::kManualCounts);
    EXPECT_EQ(main().checkState(ids::kManualCounts), 0);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 1);
    // The click saves as well as flips: the member has the new mode at once, with no other command
    // in between.
    EXPECT_EQ(dialog.settings().byIdRange, 1);
    user::click(main(), ids::kManualCounts);
    EXPECT_EQ(main().checkState(ids::kManualCounts), 1);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 0);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

TEST_F(MarvexDialog, LettersInACountBoxWarnOnSaveAndTheClosingLoadRestoresThem) {
    user::retype(main(), ids::kLandCount, u"12");
    user::retype(main(), ids::kAirCount, u"三十");
    EXPECT_EQ(main().text(ids::kAirCount), u"三十");  // typing alone never warns
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    // The click on the mode box starts a save, which reads the land box first and stops at the air
    // box because 三十 holds no digits. The new mode never reaches its member, so the load shows the
    // old one.
    user::click(main(), ids::kManualCounts);
    EXPECT_EQ(fakes.prompter.texts(), Texts{u"请输入一个整数。"});
    // The land count before the bad box was taken; the air box and everything after kept
    // its value, and the mode boxes went back to their states.
    EXPECT_EQ(dialog.settings().landCount, 12);
    EXPECT_EQ(dialog.settings().airCount, 0);
    EXPECT_EQ(main().text(ids::kAirCount), u"0");
    EXPECT_EQ(main().checkState(ids::kManualCounts), 1);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 0);
    EXPECT_EQ(main().focusedControl(), ids::kAirCount);
}

// The failed save does not stop the command: it goes on with the counts the members kept,
// and its closing load puts them back into the boxes.
TEST_F(MarvexDialog, GenerateWithLettersInACountBoxWarnsAndRunsWithTheKeptCounts) {
    user::chooseTab(main(), ids::kTabs, 2);
    // A known tag is needed, since an empty or unknown one would be refused and hide what becomes
    // of the counts.
    user::retype(page(2), ids::kCountryTag, u"ger");
    user::retype(main(), ids::kLandCount, u"2");
    user::retype(main(), ids::kAirCount, u"abc");
    // A valid number, but the save stops at the air box before it gets here. The run therefore
    // writes 2 leaders, not 5, and the closing load puts 0 over the 3.
    user::retype(main(), ids::kSeaCount, u"3");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(fakes.prompter.texts(), Texts{u"请输入一个整数。"});
    EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    // The land count before the bad box was taken; air and sea kept their 0.
    const std::string leaders = readBytes(folder.path() / "Leaders.txt");
    // The ID lines are found by their first digit, since the IDs start at 590000. Each keeps its
    // \r because the file ends its lines with CRLF and the split is at the \n.
    EXPECT_EQ(linesStartingWith(leaders, "5"),
              (std::vector<std::string>{"590000 = {\r", "590001 = {\r"}));
    EXPECT_EQ(linesStartingWith(leaders, "\ttype"),
              (std::vector<std::string>{"\ttype = land\r", "\ttype = land\r"}));
    EXPECT_EQ(main().text(ids::kLandCount), u"2");
    EXPECT_EQ(main().text(ids::kAirCount), u"0");
    EXPECT_EQ(main().text(ids::kSeaCount), u"0");
}

TEST_F(MarvexDialog, PreviewWithLettersInACountBoxWarnsAndShowsTheLeader) {
    user::chooseTab(main(), ids::kTabs, 2);
    user::retype(page(2), ids::kCountryTag, u"ger");
    // The land box is read first, so here no count is taken at all. Preview goes on regardless, as
    // it shows one leader even with every count at 0.
    user::retype(main(), ids::kLandCount, u"zwei");
    user::click(main(), ids::kPreview);
    EXPECT_EQ(fakes.prompter.texts(), Texts{u"请输入一个整数。"});
    // With 0 as its start position rfind can match only at the front, so this is a starts-with
    // test.
    EXPECT_EQ(main().text(ids::kOutput).rfind(u"0 = {\r\n", 0), 0u);
    EXPECT_EQ(main().text(ids::kLandCount), u"0");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Leaders.txt"));
}

// Enter comes first because Escape ends the dialog. Enter must neither end it nor save: the box
// shows 5 while the member is still 0.
TEST_F(MarvexDialog, EnterInACountBoxDoesNothingAndEscapeCloses) {
    user::retype(main(), ids::kSeaCount, u"5");
    user::pressEnter(main(), ids::kSeaCount);
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_EQ(main().text(ids::kSeaCount), u"5");
    EXPECT_EQ(dialog.settings().seaCount, 0);
    user::pressEscape(main(), ids::kSeaCount);
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

// A page is a surface of its own inside the dialog. Keys pressed there must neither hide that page
// nor end the dialog, unlike Escape in a count box.
TEST_F(MarvexDialog, EnterAndEscapeInsideAPageDoNothing) {
    user::chooseTab(main(), ids::kTabs, 2);
    user::pressEnter(page(2), ids::kCountryTag);
    user::pressEscape(page(2), ids::kCountryTag);
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_TRUE(page(2).isWindowShown());
}

TEST_F(MarvexDialog, ExitButtonAndMenuEndTheDialog) {
    user::click(main(), ids::kExit);
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
    main().showWindow(true);
    user::chooseMenuCommand(main(), ids::kCmdExit);
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

TEST_F(MarvexDialog, TheCloseBoxEndsTheDialog) {
    user::closeWindow(main());
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

// Captions are compared with their &, which marks the letter that picks the item by keyboard, so a
// changed mnemonic fails here too.
TEST_F(MarvexDialog, MenuBarHoldsEveryItemAndOptionsIsGrayed) {
    struct Item {
        int command;
        const char16_t* caption;
        bool enabled;
    };
    for (const Item& item :
         {Item{ids::kCmdNew, u"新建(&N)", true}, Item{ids::kCmdOpen, u"打开(&O)", true},
          Item{ids::kCmdExit, u"退出(&X)", true},
          Item{ids::kCmdExportSettings, u"导出设置(&E)", true},
          Item{ids::kCmdImportSettings, u"导入设置(&I)", true},
          Item{ids::kCmdBuildMusic, u"生成音乐文件(&M)", true},
          Item{ids::kCmdOptions, u"选项(&O)", false}, Item{ids::kCmdAbout, u"关于(&A)", true}}) {
        EXPECT_EQ(main().menuItemText(item.command), item.caption) << item.command;
        // The command number in the message tells which item failed, which true and false alone
        // would not.
        EXPECT_EQ(main().isMenuItemEnabled(item.command), item.enabled) << item.command;
    }
}

TEST_F(MarvexDialog, FileOpenDoesNothingAndRegisteredCommandsRun) {
    user::chooseMenuCommand(main(), ids::kCmdOpen);
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_TRUE(fakes.modal.dialogTitles.empty());
    // A count rather than a flag, so a handler run twice for one choice fails as well.
    int ran = 0;
    dialog.setCommand(ids::kCmdBuildMusic, [&ran] { ++ran; });
    user::chooseMenuCommand(main(), ids::kCmdBuildMusic);
    EXPECT_EQ(ran, 1);
}

TEST_F(MarvexDialog, ThePresetFillsTheCountsAndTheCountryPage) {
    user::click(main(), ids::kManualCounts);  // by-ID mode, which the preset undoes
    main().notify(dialogkit::kIdOk, dialogkit::Event::Clicked);
    EXPECT_EQ(main().text(ids::kLandCount), u"4000");
    EXPECT_EQ(main().text(ids::kAirCount), u"6000");
    EXPECT_EQ(main().text(ids::kSeaCount), u"7000");
    EXPECT_EQ(main().checkState(ids::kManualCounts), 1);
    EXPECT_EQ(main().checkState(ids::kByIdRange), 0);
    EXPECT_EQ(page(2).text(ids::kCountryTag), u"USA");
    EXPECT_EQ(page(2).checkState(ids::kAllowCustomCountry), 1);
    // The event carries the OK button's ID, yet here it only fills in values and must leave the
    // dialog open.
    EXPECT_FALSE(main().endResult().has_value());
}

TEST_F(MarvexDialog, FileNewWritesTheProbeFilesIntoTheWorkingFolder) {
    user::chooseMenuCommand(main(), ids::kCmdNew);
    // Both files are looked for in the fixture's folder, which its connectToolCommands call handed
    // over. This one is only searched for its root element.
    EXPECT_NE(readBytes(folder.path() / "4.xml").find("<root Property=\"15\">"), std::string::npos);
    // The whole file is compared byte for byte, so the CRLF line ends and the blank after "next
    // line" count.
    EXPECT_EQ(readBytes(folder.path() / "out.txt"),
              "name\r\nnext line \r\nname\r\n\r\nwa ng\r\nname\r\n\r\nli\r\n");
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

// What the About box shows, read while it is open.
struct AboutTexts {
    std::u16string version, copyright, link;
};

AboutTexts aboutTextsOf(dialogkit::Surface& about) {
    return {about.text(ids::kAboutVersion), about.text(ids::kAboutCopyright),
            about.text(ids::kAboutLink)};
}

TEST_F(MarvexDialog, TheAboutCommandShowsTheFileVersion) {
    AboutTexts seen;
    // Queued before the command, because the box is modal: the callback runs while it is open, and
    // seen is filled by the time chooseMenuCommand returns.
    fakes.modal.queueDialog([&seen](dialogkit::Surface& about) { seen = aboutTextsOf(about); });
    user::chooseMenuCommand(main(), ids::kCmdAbout);
    EXPECT_EQ(fakes.modal.dialogTitles.size(), 1u);
    EXPECT_EQ(seen.version, u"1.5.5.39");
    // The expected words come from the catalog, so new wording there needs no change here; what is
    // fixed is their order and the single blanks between them.
    std::u16string name, tag, note, address;
    catalog::fullCatalog().lookup(catalog::kAboutMakerName, name);
    catalog::fullCatalog().lookup(catalog::kAboutMakerTag, tag);
    catalog::fullCatalog().lookup(catalog::kAboutCopyrightNote, note);
    catalog::fullCatalog().lookup(catalog::kAboutContactEmail, address);
    EXPECT_EQ(seen.copyright, name + u" " + tag + u" " + note);
    // The link shows the bare address; the mail target is the link's, not its text.
    EXPECT_EQ(seen.link, u"<a>" + address + u"</a>");
}

TEST_F(MarvexDialog, OpensCentredOnTheScreenAndTheAboutBoxOverIt) {
    dialog_tests::expectCentredOver(main().windowRect(), user::workArea(main()));
    dialogkit::PixelRect about{};
    // The rectangle is taken inside the callback, while the box is open. The main window outlives
    // the box, so its own rectangle can be read afterwards.
    fakes.modal.queueDialog([&about](dialogkit::Surface& box) { about = box.windowRect(); });
    user::chooseMenuCommand(main(), ids::kCmdAbout);
    dialog_tests::expectCentredOver(about, main().windowRect());
}

// Each opening is a fresh box: the version is not appended to the last one's.
TEST_F(MarvexDialog, TheAboutBoxOpenedAgainShowsTheVersionOnce) {
    std::vector<std::u16string> versions;
    for (int opening = 0; opening < 2; ++opening) {
        // Each opening gets its own callback. A version appended to the last one's would make the
        // second entry 1.5.5.391.5.5.39.
        fakes.modal.queueDialog([&versions](dialogkit::Surface& about) {
            versions.push_back(aboutTextsOf(about).version);
        });
        user::chooseMenuCommand(main(), ids::kCmdAbout);
    }
    EXPECT_EQ(fakes.modal.dialogTitles.size(), 2u);
    EXPECT_EQ(versions, (Texts{u"1.5.5.39", u"1.5.5.39"}));
}

TEST_F(MarvexDialog, TheExportCommandOpensTheTransferDialogAndChangesNothing) {
    // Starts false, so the case fails if the callback never runs as well as when the dialog lacks
    // its settings tree.
    bool built = false;
    fakes.modal.queueDialog([&built](dialogkit::Surface& transfer) {
        built = transfer.hasControl(ids::kSettingsTree);
    });  // left open: the run ends it as closing it would
    user::chooseMenuCommand(main(), ids::kCmdExportSettings);
    EXPECT_EQ(fakes.modal.dialogTitles.size(), 1u);
    EXPECT_TRUE(built);
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_EQ(main().text(ids::kLandCount), u"0");
}

}  // namespace
}  // namespace marvex::testing
