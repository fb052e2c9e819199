// What a screen reader gets from Kolbrin, in both languages and through a live switch: a
// name for every control that shows no caption, and the pane's news after Preview and
// Generate.
#include <gtest/gtest.h>

#include <string>

#include "assistive_reader.h"
#include "dialog_input.h"
#include "dialog_templates.h"
#include "dialogkit/messages.h"
#include "kolbrin_ids.h"
#include "kolbrin_language_fixture.h"
#include "modpanel/mod_panel_ids.h"
#include "screen_reader_names.h"

namespace kolbrin {
namespace {

using namespace ids;
namespace user = dialogkit::testing::user;
namespace reader = dialogkit::testing::reader;
using dialog_tests::kMainDialog;
using leadercore::Language;

const dialog_tests::NamedControl kNames[] = {
    {kMainDialog, kStyleList, u"名字风格", u"Names"},
    {kMainDialog, kCountryTag, u"国家", u"Country"},
    {kMainDialog, kSkillSlider, u"技能", u"Skill"},
    {kMainDialog, kSkillEdit, u"技能", u"Skill"},
    {kMainDialog, kPictureBase, u"图片", u"Picture"},
    {kMainDialog, kLandCount, u"陆军个数：", u"Land:"},
    {kMainDialog, kManualCounts, u"手动输入数量", u"Counts"},
    {kMainDialog, kByIdRange, u"使用ID生成", u"By ID"},
    {kMainDialog, modpanel::ids::kFirstId,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::FirstIdLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::FirstIdLabel)},
    {kMainDialog, modpanel::ids::kSeed,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::SeedLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::SeedLabel)},
    {kMainDialog, modpanel::ids::kFolderList,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::FoldersLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::FoldersLabel)},
};

class KolbrinAccessibility : public testing::KolbrinLanguageWindow {
  protected:
    void expectEveryControlNamed(Language shown) {
        dialog_tests::expectEveryRowNamed(main(), mainDialogTemplate(shown),
                                          {kTypeList});  // 1009 hides
        dialog_tests::expectNames(kNames, shown,
                                  [this](int) -> dialogkit::Surface& { return main(); });
    }
};

TEST_F(KolbrinAccessibility, EveryControlIsNamedInChineseAndAfterTheSwitchToEnglish) {
    expectEveryControlNamed(Language::Chinese);
    toEnglish();
    expectEveryControlNamed(Language::English);
}

TEST_F(KolbrinAccessibility, ThePanesNewTextIsAnnouncedAfterPreviewAndGenerate) {
    user::chooseRow(main(), kStyleList, 1);
    user::retype(main(), kCountryTag, u"GER");
    user::retype(main(), kLandCount, u"2");
    const reader::AnnouncementRecorder recorder(main());
    user::click(main(), kPreview);
    user::settle();
    const std::u16string preview = main().text(kOutput);
    ASSERT_FALSE(preview.empty());
    if (!reader::hearsAnnouncements())
        GTEST_SKIP() << "this platform delivers no accessibility events";
    const auto heard = [&recorder](const std::u16string& text) {
        return dialog_tests::heardIn(recorder.heard(), kOutput, text);
    };
    EXPECT_TRUE(heard(preview));
    user::click(main(), kGenerate);
    user::settle();
    EXPECT_TRUE(heard(main().text(kOutput)));
    EXPECT_NE(main().text(kOutput), preview);
}

}  // namespace
}  // namespace kolbrin
