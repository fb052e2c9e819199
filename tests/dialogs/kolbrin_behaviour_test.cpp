// Kolbrin's main dialog through the neutral input calls: the same cases hold on the Qt and
// the Win32 backend.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "backend_services.h"
#include "catalogs.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "system_random.h"
#include "temp_folder.h"

namespace {

namespace ids = kolbrin::ids;
namespace user = dialogkit::testing::user;
using Texts = std::vector<std::u16string>;

constexpr std::ptrdiff_t kPresetCountPerType = 100;

std::ptrdiff_t occurrences(const std::filesystem::path& file, const std::string& what) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    std::ptrdiff_t count = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
    return count;
}

class KolbrinDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        main().showWindow(true);
        user::settle();
    }
    dialogkit::Surface& main() { return dialog.surface(); }

    dialogkit::testing::BackendServices kit{kolbrin::iconTable()};
    leadercore::SystemRandom random;
    TempFolder folder;
    kolbrin::CMarvexDlg dialog{kit.services(catalog::compactCatalog()), random,
                               folder.path() / "Leaders.txt"};
};

TEST_F(KolbrinDialog, EnterIsThePresetAndGenerateWritesItsLeaders) {
    user::pressEnter(main(), ids::kCountryTag);
    EXPECT_EQ(main().text(ids::kLandCount), u"100");
    EXPECT_EQ(main().text(ids::kCountryTag), u"usa");
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    const auto leaders = folder.path() / "Leaders.txt";
    EXPECT_EQ(occurrences(leaders, "\ttype = land\r\n"), kPresetCountPerType);
    EXPECT_EQ(occurrences(leaders, "\ttype = air\r\n"), kPresetCountPerType);
    EXPECT_EQ(occurrences(leaders, "\ttype = sea\r\n"), kPresetCountPerType);
}

TEST_F(KolbrinDialog, PreviewWithoutATagIsRefusedWithBothTexts) {
    user::click(main(), ids::kPreview);
    EXPECT_EQ(kit.prompter.texts(), (Texts{u"国家代码不能为空！", u"数据格式出错！"}));
    EXPECT_EQ(main().text(ids::kOutput), u"");
}

TEST_F(KolbrinDialog, SwedishTicksAndDisablesSurnameOnlyAndAnotherStyleUndoesIt) {
    user::chooseRow(main(), ids::kStyleList, ids::kStyleSwedish);
    EXPECT_EQ(main().checkState(ids::kSurnameOnly), 1);
    EXPECT_FALSE(main().isEnabled(ids::kSurnameOnly));
    user::chooseRow(main(), ids::kStyleList, 3);
    EXPECT_EQ(main().checkState(ids::kSurnameOnly), 0);
    EXPECT_TRUE(main().isEnabled(ids::kSurnameOnly));
}

TEST_F(KolbrinDialog, TheAboutButtonOpensTheAboutBox) {
    std::u16string version;
    kit.modal.queueDialog(
        [&version](dialogkit::Surface& about) { version = about.text(ids::kAboutVersion); });
    user::click(main(), ids::kAbout);
    EXPECT_EQ(kit.modal.dialogTitles.size(), 1u);
    EXPECT_FALSE(version.empty());
}

TEST_F(KolbrinDialog, TheExitButtonEndsTheDialog) {
    user::click(main(), ids::kExit);
    EXPECT_EQ(main().endResult(), dialogkit::kIdCancel);
}

}  // namespace
