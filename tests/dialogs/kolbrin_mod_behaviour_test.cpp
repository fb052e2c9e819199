// Kolbrin's mod controls in group 1032 through the window: the cases of every host of the
// controls (tests/modpanel) over Kolbrin's window, and what only Kolbrin does: it goes on with
// a negative count, and the group's texts fit. Qt and Win32 alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/catalogs.h"
#include "dialog_input.h"
#include "dialog_templates.h"
#include "files/path_text.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "mod_controls_support.h"
#include "mod_panel_cases.h"
#include "mod_panel_english_cases.h"
#include "mod_panel_reason_cases.h"
#include "mod_panel_window.h"
#include "modpanel/mod_panel_ids.h"
#include "other_run_lock.h"
#include "random/seeded_random.h"
#include "text_fit_check.h"

namespace kolbrin {
namespace {

namespace user = dialogkit::testing::user;
namespace mod = modpanel::ids;
using leadercore::Language;

}  // namespace

// Kolbrin's one window with the mod controls in its group 1032, in Chinese until the
// window's context menu says.
class KolbrinHost : public mod_tests::HostParts {
  public:
    static constexpr int kGenerate = ids::kGenerate;
    static constexpr int kPreview = ids::kPreview;
    static constexpr int kOutput = ids::kOutput;
    static constexpr int kByIdRange = ids::kByIdRange;
    static constexpr const char16_t* kProgramSeed = u"77";
    static std::vector<mod_tests::Caption> englishCaptions() {
        return {{ids::kByIdGroup, u"By ID"}, {mod::kNextFree, u"&Next free"}};
    }
    // A count box read twice warns twice, as both of the program's reads do; an empty tag is
    // also a format error; a tag is checked only while its box says so.
    static std::vector<mod_tests::Refusal> refusals() {
        return {
            {"letters in a count",
             u"GER",
             u"1",
             u"x",
             u"590000",
             u"",
             {"请输入一个整数。", "请输入一个整数。"}},
            {"an empty tag",
             u"",
             u"1",
             u"0",
             u"590000",
             u"",
             {"国家代码不能为空！", "数据格式错误！"}},
            {"no leaders", u"GER", u"0", u"0", u"590000", u"", {"没有要生成的将领。"}},
            {"a first ID that is no number", u"GER", u"1", u"0", u"abc", u"", {"请输入一个整数。"}},
            {"a seed that is no number",
             u"GER",
             u"1",
             u"0",
             u"590000",
             u"x",
             {mod_tests::kSeedRefusal}},
        };
    }

    KolbrinHost() : HostParts(iconTable()) {}

    void open(std::filesystem::path leaders = {}) {
        dialog.reset();
        if (!leaders.empty()) leadersFile = std::move(leaders);
        dialog =
            std::make_unique<CMarvexDlg>(fakes.services(language.catalog(), language.current()),
                                         programRandom, leadersFile, &language);
        show(*dialog);
    }
    dialogkit::Surface& main() { return dialog->surface(); }
    dialogkit::Surface& mods() { return dialog->surface(); }
    void enterRun(const char16_t* tag, const char16_t* land, const char16_t* air,
                  const char16_t* sea) {
        user::retype(main(), ids::kCountryTag, tag);
        user::retype(main(), ids::kLandCount, land);
        user::retype(main(), ids::kAirCount, air);
        user::retype(main(), ids::kSeaCount, sea);
    }
    // The user picks a language from the window's context menu.
    void toEnglish() { chooseFromContextMenu(ids::kCmdEnglish); }
    void toChinese() { chooseFromContextMenu(ids::kCmdChinese); }
    void leave() { user::click(main(), ids::kExit); }
    // Kolbrin checks a tag only while its box says so.
    void requireKnownTags() { user::click(main(), ids::kRequireKnownTag); }

    dialogkit::LanguageChoice language{Language::Chinese, &catalog::compactCatalog, languageStore,
                                       platformTexts};
    leadercore::SeededRandom programRandom{77};
    std::unique_ptr<CMarvexDlg> dialog;

  private:
    void chooseFromContextMenu(int command) {
        fakes.modal.answerPopupsWith(command);
        user::rightClickDialog(main());
    }
};

}  // namespace kolbrin

namespace mod_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(KolbrinModPanel, ModPanel, kolbrin::KolbrinHost);
INSTANTIATE_TYPED_TEST_SUITE_P(KolbrinModPanelInEnglish, ModPanelInEnglish, kolbrin::KolbrinHost);
INSTANTIATE_TYPED_TEST_SUITE_P(KolbrinModPanelReadReasons, ModPanelReadReasons,
                               kolbrin::KolbrinHost);
}  // namespace mod_tests

namespace kolbrin {
namespace {

using KolbrinMods = mod_tests::ModPanelWindow<KolbrinHost>;

// A negative count would let a later type's range start below the first ID: the input
// check refuses it before the folders are read, so those IDs are never taken either.
TEST_F(KolbrinMods, ANegativeCountIsRefusedBeforeTheFoldersAreRead) {
    writeLeaders(modFolder, "GER.txt", mod_tests::leaderBlocks({589999}));
    host.open();
    addFolder(modFolder);
    host.enterRun(u"GER", u"-2", u"5", u"0");
    generate();
    ASSERT_FALSE(host.warnings().empty());
    EXPECT_EQ(host.warnings().back(), "数据格式错误！");
    for (const std::string& warning : host.warnings())
        EXPECT_EQ(warning.find("589999"), std::string::npos) << warning;
    EXPECT_FALSE(std::filesystem::exists(host.leadersFile));
}

// A tag the listed mod defines passes the known-tag check; without the mod's list it fails.
TEST_F(KolbrinMods, ATagAListedModDefinesIsKnown) {
    std::filesystem::create_directories(modFolder / "Common");
    writeBytes(modFolder / "Common" / "countries.txt",
               "# the mod's own\nQQX = \"countries/Queequeg.txt\"\n");
    host.open();
    user::click(host.main(), ids::kRequireKnownTag);
    addFolder(modFolder);
    host.enterRun(u"qqx", u"2", u"0", u"0");
    generate();
    EXPECT_EQ(host.warnings(), mod_tests::Texts{});
    EXPECT_EQ(mod_tests::idsOf(host.leadersFile), mod_tests::idRange(590000, 2));

    std::filesystem::remove_all(modFolder / "Common");
    host.fakes.prompter.boxes.clear();
    generate();
    EXPECT_FALSE(host.warnings().empty());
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
