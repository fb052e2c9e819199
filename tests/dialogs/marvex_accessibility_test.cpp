// What a screen reader gets from Marvex, in both languages and through a live switch: a
// name for every control that shows no caption (the label before it, or the group it
// switches), the pages named by their tabs, and the pane's news after Preview and Generate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistive_reader.h"
#include "backend_services.h"
#include "catalog/catalogs.h"
#include "code_pages/code_page.h"
#include "cycling_random.h"
#include "dialog_input.h"
#include "dialog_templates.h"
#include "dialogkit/control_names.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "dialogkit/messages.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "modpanel/mod_panel_ids.h"
#include "modpanel/mod_texts.h"
#include "records/language.h"
#include "records/utf.h"
#include "temp_folder.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
namespace reader = dialogkit::testing::reader;
using leadercore::Language;

class SilentPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(Language) override {}
};

const std::vector<std::uint32_t> kDraws{0x12345678u, 0x9abcdef0u, 0x0f1e2d3cu, 0x80000000u};

constexpr int kMainDialog = -1;  // the page column of a main dialog's control

struct NamedControl {
    int page;  // kMainDialog or a page index
    int id;
    const char16_t* chinese;
    const char16_t* english;
};

const NamedControl kNames[] = {
    {kMainDialog, ids::kLandCount, u"陆军个数：", u"Land:"},
    {kMainDialog, ids::kAirCount, u"空军个数：", u"Air:"},
    {kMainDialog, ids::kSeaCount, u"海军个数：", u"Naval:"},
    {kMainDialog, ids::kManualCounts, u"手动输入数量", u"Counts"},
    {kMainDialog, ids::kByIdRange, u"使用ID生成", u"By ID"},
    {0, modpanel::ids::kFirstId,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::FirstIdLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::FirstIdLabel)},
    {0, modpanel::ids::kSeed,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::SeedLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::SeedLabel)},
    {0, modpanel::ids::kFolderList,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::FoldersLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::FoldersLabel)},
    {1, ids::kNameStyleList, u"名字风格", u"Name style"},
    {1, ids::kNameSpareEdit, u"未使用", u"Unused"},
    {2, ids::kCountryTag, u"国家代码", u"Country tag"},
    {5, ids::kPortraitSetList, u"头像组", u"Portrait set"},
};

class MarvexAccessibility : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        main().showWindow(true);
        user::settle();
    }
    dialogkit::Surface& main() { return dialog.surface(); }
    dialogkit::Surface& page(int index) { return dialog.page(index).surface(); }
    dialogkit::Surface& holder(int index) { return index == kMainDialog ? main() : page(index); }

    // Every row that shows no caption but takes the focus has a name, and the listed ones
    // have theirs.
    void expectEveryControlNamed(Language shown) {
        const auto everyRowNamed = [](dialogkit::Surface& surface,
                                      const dialogkit::DialogTemplate& dialog) {
            for (const dialogkit::ControlSpec& row : dialog.controls) {
                if (!dialogkit::takesLabelName(row)) continue;
                EXPECT_FALSE(reader::nameOf(surface, row.id).empty())
                    << "dialog " << dialog.id << " control " << row.id;
            }
        };
        everyRowNamed(main(), mainDialogTemplate(shown));
        for (int index = 0; index < ids::kPageCount; ++index)
            everyRowNamed(page(index), pageTemplate(index, shown));
        for (const NamedControl& named : kNames) {
            EXPECT_EQ(reader::nameOf(holder(named.page), named.id),
                      leadercore::inLanguage(shown, named.chinese, named.english))
                << named.id;
        }
        for (int index = 0; index < ids::kPageCount; ++index)
            EXPECT_EQ(reader::windowName(page(index)), main().itemText(ids::kTabs, index));
    }

    dialogkit::MemoryUserSettings settings;
    SilentPlatformTexts platformTexts;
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

TEST_F(MarvexAccessibility, EveryControlIsNamedInChineseAndAfterTheSwitchToEnglish) {
    expectEveryControlNamed(Language::Chinese);
    EXPECT_EQ(reader::windowName(page(0)), u"全局");
    user::chooseMenuCommand(main(), ids::kCmdEnglish);
    expectEveryControlNamed(Language::English);
    EXPECT_EQ(reader::windowName(page(0)), u"IDs");
    user::chooseMenuCommand(main(), ids::kCmdChinese);
    expectEveryControlNamed(Language::Chinese);
}

// Line ends as the toolkit gives them: Qt's texts break lines with a line feed alone.
std::u16string withoutReturns(std::u16string text) {
    std::erase(text, u'\r');
    return text;
}

bool heardInPane(const std::vector<reader::Announcement>& heard, const std::u16string& text) {
    for (const reader::Announcement& said : heard) {
        if (said.control == ids::kOutput && said.text == text) return true;
    }
    return false;
}

TEST_F(MarvexAccessibility, ThePanesNewTextIsAnnouncedAfterPreviewAndGenerate) {
    user::chooseTab(main(), ids::kTabs, ids::kCountryPageIndex);
    user::retype(page(ids::kCountryPageIndex), ids::kCountryTag, u"GER");
    user::retype(main(), ids::kLandCount, u"2");
    const reader::AnnouncementRecorder recorder(main());
    user::click(main(), ids::kPreview);
    user::settle();
    const std::u16string preview = main().text(ids::kOutput);
    ASSERT_EQ(preview.rfind(u"0 = {", 0), 0u);
    // What a reader reads when it is told: the pane's accessible text is the new text.
    EXPECT_EQ(withoutReturns(reader::nameOf(main(), ids::kOutput)), withoutReturns(preview));
    if (!reader::hearsAnnouncements())
        GTEST_SKIP() << "this platform delivers no accessibility events";
    EXPECT_TRUE(heardInPane(recorder.heard(), preview));
    user::click(main(), ids::kGenerate);
    user::settle();
    EXPECT_TRUE(heardInPane(recorder.heard(), u"文件生成成功！"));
    // The next success is news again, though the pane said the same before.
    const std::size_t before = recorder.heard().size();
    user::click(main(), ids::kGenerate);
    user::settle();
    ASSERT_GT(recorder.heard().size(), before);
    EXPECT_EQ(recorder.heard().back().control, ids::kOutput);
    EXPECT_EQ(recorder.heard().back().text, u"文件生成成功！");
}

}  // namespace
}  // namespace marvex::testing
