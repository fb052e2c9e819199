// What a screen reader gets from Kolbrin, in both languages and through a live switch: a
// name for every control that shows no caption, and the pane's news after Preview and
// Generate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assistive_reader.h"
#include "backend_services.h"
#include "catalog/catalogs.h"
#include "cycling_random.h"
#include "dialog_input.h"
#include "dialog_templates.h"
#include "dialogkit/control_names.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "dialogkit/messages.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "modpanel/mod_panel_ids.h"
#include "modpanel/mod_texts.h"
#include "records/language.h"
#include "temp_folder.h"

namespace kolbrin {
namespace {

using namespace ids;
namespace user = dialogkit::testing::user;
namespace reader = dialogkit::testing::reader;
using leadercore::Language;

class SilentPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(Language) override {}
};

const std::vector<std::uint32_t> kDraws{0x2468ace0u, 0x13579bdfu, 0xfedcba98u, 0x00000001u};

struct NamedControl {
    int id;
    const char16_t* chinese;
    const char16_t* english;
};

const NamedControl kNames[] = {
    {kStyleList, u"名字风格", u"Names"},
    {kCountryTag, u"国家", u"Country"},
    {kSkillSlider, u"技能", u"Skill"},
    {kSkillEdit, u"技能", u"Skill"},
    {kPictureBase, u"图片", u"Picture"},
    {kLandCount, u"陆军个数：", u"Land:"},
    {kManualCounts, u"手动输入数量", u"Counts"},
    {kByIdRange, u"使用ID生成", u"By ID"},
    {modpanel::ids::kFirstId,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::FirstIdLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::FirstIdLabel)},
    {modpanel::ids::kSeed,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::SeedLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::SeedLabel)},
    {modpanel::ids::kFolderList,
     dialogkit::message(leadercore::Language::Chinese, dialogkit::MessageId::FoldersLabel),
     dialogkit::message(leadercore::Language::English, dialogkit::MessageId::FoldersLabel)},
};

class KolbrinAccessibility : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        main().showWindow(true);
        user::settle();
    }
    dialogkit::Surface& main() { return dialog.surface(); }

    void expectEveryControlNamed(Language shown) {
        for (const dialogkit::ControlSpec& row : mainDialogTemplate(shown).controls) {
            if (!dialogkit::takesLabelName(row) || row.id == kTypeList) continue;  // 1009 hides
            EXPECT_FALSE(reader::nameOf(main(), row.id).empty()) << "control " << row.id;
        }
        for (const NamedControl& named : kNames) {
            EXPECT_EQ(reader::nameOf(main(), named.id),
                      leadercore::inLanguage(shown, named.chinese, named.english))
                << named.id;
        }
    }

    dialogkit::MemoryUserSettings settings;
    SilentPlatformTexts platformTexts;
    dialogkit::LanguageChoice language{Language::Chinese, &catalog::compactCatalog, settings,
                                       platformTexts};
    dialogkit::testing::BackendServices kit{iconTable()};
    dialogkit::testing::CyclingRandom random{kDraws};
    TempFolder folder;
    CMarvexDlg dialog{kit.services(language.catalog(), language.current()), random,
                      folder.path() / "Leaders.txt", &language};
};

TEST_F(KolbrinAccessibility, EveryControlIsNamedInChineseAndAfterTheSwitchToEnglish) {
    expectEveryControlNamed(Language::Chinese);
    kit.modal.answerPopupsWith(kCmdEnglish);
    user::rightClickDialog(main());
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
        for (const reader::Announcement& said : recorder.heard()) {
            if (said.control == kOutput && said.text == text) return true;
        }
        return false;
    };
    EXPECT_TRUE(heard(preview));
    user::click(main(), kGenerate);
    user::settle();
    EXPECT_TRUE(heard(main().text(kOutput)));
    EXPECT_NE(main().text(kOutput), preview);
}

}  // namespace
}  // namespace kolbrin
