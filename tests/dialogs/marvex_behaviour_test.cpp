// Marvex's main dialog and its menu commands, through the neutral input calls: the same
// cases hold on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "backend_services.h"
#include "catalogs.h"
#include "code_page.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "marvex_dlg.h"
#include "marvex_ids.h"
#include "system_random.h"
#include "temp_folder.h"
#include "tool_commands.h"

namespace {

namespace ids = marvex::ids;
namespace user = dialogkit::testing::user;
using Texts = std::vector<std::u16string>;

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::vector<std::string> linesStartingWith(const std::string& text, const std::string& prefix) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(prefix, 0) == 0) lines.push_back(line);
    }
    return lines;
}

class MarvexDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        const std::u16string programFolder = (folder.path() / "").u16string();
        marvex::connectToolCommands(
            dialog, {programFolder, [] { return std::u16string(); }, folder.path()});
        main().showWindow(true);
        user::settle();
    }

    dialogkit::Surface& main() { return dialog.surface(); }
    dialogkit::Surface& page(int index) { return dialog.page(index).surface(); }

    dialogkit::testing::BackendServices fakes{marvex::iconTable()};
    leadercore::SystemRandom random;
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    TempFolder folder;
    marvex::MarvexContext context{fakes.services(catalog::fullCatalog()), random, codePage,
                                  folder.path() / "Leaders.txt"};
    marvex::CMarvexDlg dialog{context};
};

TEST_F(MarvexDialog, ATypedTagAndCountsGenerateLeadersWithConsecutiveIds) {
    user::chooseTab(main(), ids::kTabs, 2);
    user::retype(page(2), ids::kCountryTag, u"ger");
    user::retype(main(), ids::kLandCount, u"1");
    user::retype(main(), ids::kAirCount, u"2");
    user::retype(main(), ids::kSeaCount, u" 1 ");
    user::click(main(), ids::kGenerate);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    EXPECT_FALSE(main().isShown(ids::kProgress));
    const std::string leaders = fileBytes(folder.path() / "Leaders.txt");
    EXPECT_EQ(
        linesStartingWith(leaders, "5"),
        (std::vector<std::string>{"590000 = {\r", "590001 = {\r", "590002 = {\r", "590003 = {\r"}));
    EXPECT_EQ(linesStartingWith(leaders, "\tcountry").front(), "\tcountry = GER\r");
}

TEST_F(MarvexDialog, EachTabShowsItsPageOnly) {
    for (int tab : {3, 5, 0}) {
        user::chooseTab(main(), ids::kTabs, tab);
        EXPECT_EQ(main().currentIndex(ids::kTabs), tab);
        for (int i = 0; i < ids::kPageCount; ++i) EXPECT_EQ(page(i).isWindowShown(), i == tab);
    }
}

TEST_F(MarvexDialog, LettersInACountBoxWarnOnSaveAndTakeTheFocus) {
    user::retype(main(), ids::kLandCount, u"12");
    user::retype(main(), ids::kAirCount, u"三十");
    EXPECT_EQ(main().text(ids::kAirCount), u"三十");  // typing alone never warns
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    user::click(main(), ids::kManualCounts);
    EXPECT_EQ(fakes.prompter.texts(), Texts{u"请输入一个整数。"});
    EXPECT_EQ(dialog.settings().landCount, 12);
    EXPECT_EQ(main().text(ids::kAirCount), u"0");
    EXPECT_EQ(main().checkState(ids::kManualCounts), 1);
    EXPECT_EQ(main().focusedControl(), ids::kAirCount);
}

TEST_F(MarvexDialog, EnterInACountBoxDoesNothingAndEscapeCloses) {
    user::retype(main(), ids::kSeaCount, u"5");
    user::pressEnter(main(), ids::kSeaCount);
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_EQ(dialog.settings().seaCount, 0);
    user::pressEscape(main(), ids::kSeaCount);
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

TEST_F(MarvexDialog, EnterAndEscapeInsideAPageDoNothing) {
    user::chooseTab(main(), ids::kTabs, 2);
    user::pressEnter(page(2), ids::kCountryTag);
    user::pressEscape(page(2), ids::kCountryTag);
    EXPECT_FALSE(main().endResult().has_value());
    EXPECT_TRUE(page(2).isWindowShown());
}

TEST_F(MarvexDialog, FileNewWritesTheProbeFilesIntoTheWorkingFolder) {
    user::chooseMenuCommand(main(), ids::kCmdNew);
    EXPECT_NE(fileBytes(folder.path() / "4.xml").find("<root Property=\"15\">"), std::string::npos);
    EXPECT_EQ(fileBytes(folder.path() / "out.txt"),
              "name\r\nnext line \r\nname\r\n\r\nwa ng\r\nname\r\n\r\nli\r\n");
    EXPECT_TRUE(fakes.prompter.boxes.empty());
}

TEST_F(MarvexDialog, TheAboutCommandShowsTheFileVersion) {
    std::u16string version;
    fakes.modal.queueDialog(
        [&version](dialogkit::Surface& about) { version = about.text(ids::kAboutVersion); });
    user::chooseMenuCommand(main(), ids::kCmdAbout);
    EXPECT_EQ(fakes.modal.dialogTitles.size(), 1u);
    EXPECT_NE(version.find(u"1.5.5.39"), std::u16string::npos);
}

TEST_F(MarvexDialog, TheExportCommandOpensTheTransferDialogAndChangesNothing) {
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
