// What a screen reader gets from Marvex, in both languages and through a live switch: a
// name for every control that shows no caption (the label before it, or the group it
// switches), the pages named by their tabs, and the pane's news after Preview and Generate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistive_reader.h"
#include "dialog_input.h"
#include "dialog_templates.h"
#include "dialogkit/messages.h"
#include "marvex_ids.h"
#include "marvex_language_fixture.h"
#include "modpanel/mod_panel_ids.h"
#include "records/language.h"
#include "screen_reader_names.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
namespace reader = dialogkit::testing::reader;
using dialog_tests::kMainDialog;
using leadercore::Language;

const dialog_tests::NamedControl kNames[] = {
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

class MarvexAccessibility : public MarvexLanguageWindow {
  protected:
    dialogkit::Surface& holder(int index) { return index == kMainDialog ? main() : page(index); }

    // Every row that shows no caption but takes the focus has a name, the listed ones have
    // theirs, and each page is named by its tab.
    void expectEveryControlNamed(Language shown) {
        dialog_tests::expectEveryRowNamed(main(), mainDialogTemplate(shown));
        for (int index = 0; index < ids::kPageCount; ++index)
            dialog_tests::expectEveryRowNamed(page(index), pageTemplate(index, shown));
        dialog_tests::expectNames(
            kNames, shown, [this](int index) -> dialogkit::Surface& { return holder(index); });
        for (int index = 0; index < ids::kPageCount; ++index)
            EXPECT_EQ(reader::windowName(page(index)), main().itemText(ids::kTabs, index));
    }
};

TEST_F(MarvexAccessibility, EveryControlIsNamedInChineseAndAfterTheSwitchToEnglish) {
    expectEveryControlNamed(Language::Chinese);
    EXPECT_EQ(reader::windowName(page(0)), u"全局");
    toEnglish();
    expectEveryControlNamed(Language::English);
    EXPECT_EQ(reader::windowName(page(0)), u"IDs");
    toChinese();
    expectEveryControlNamed(Language::Chinese);
}

// Line ends as the toolkit gives them: Qt's texts break lines with a line feed alone.
std::u16string withoutReturns(std::u16string text) {
    std::erase(text, u'\r');
    return text;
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
    EXPECT_TRUE(dialog_tests::heardIn(recorder.heard(), ids::kOutput, preview));
    user::click(main(), ids::kGenerate);
    user::settle();
    EXPECT_TRUE(dialog_tests::heardIn(recorder.heard(), ids::kOutput, u"文件生成成功！"));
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
