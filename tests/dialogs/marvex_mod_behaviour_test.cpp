// Marvex's mod controls on page 0 through the window: the cases of every host of the controls
// (tests/modpanel) over Marvex's window, and what only Marvex promises: a run gives the bytes
// of leadergen with the same seed and first ID, and page 0's texts fit. The same cases hold
// on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "catalog/catalogs.h"
#include "code_pages/code_page.h"
#include "dialog_input.h"
#include "dialog_templates.h"
#include "files/path_text.h"
#include "icon_resources.h"
#include "leadergen_runner.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "mod_controls_support.h"
#include "mod_leaders.h"
#include "mod_panel_cases.h"
#include "mod_panel_english_cases.h"
#include "mod_panel_reason_cases.h"
#include "mod_panel_window.h"
#include "modpanel/mod_panel_ids.h"
#include "other_run_lock.h"
#include "random/seeded_random.h"
#include "records/utf.h"
#include "runview/run_texts.h"
#include "settings_transfer/settings_transfer_dialog.h"
#include "text_fit_check.h"
#include "tool_commands.h"

namespace marvex {
namespace {

namespace user = dialogkit::testing::user;
namespace mod = modpanel::ids;
using leadercore::Language;
using mod_tests::idRange;
using mod_tests::idsOf;
using settings_transfer::TransferMode;

// The program's own random service in these cases: a stream whose values the test knows, so
// that a run from it can be made again by leadergen.
constexpr std::uint64_t kProgramSeed = 20261225;

}  // namespace

// Marvex's window with its mod controls on page 0, in Chinese until the language menu says.
class MarvexHost : public mod_tests::HostParts {
  public:
    static constexpr int kGenerate = ids::kGenerate;
    static constexpr int kPreview = ids::kPreview;
    static constexpr int kOutput = ids::kOutput;
    static constexpr int kByIdRange = ids::kByIdRange;
    static constexpr const char16_t* kProgramSeed = u"20261225";
    static std::vector<mod_tests::Caption> englishCaptions() {
        return {{mod::kNextFree, u"&Next free range from the first ID"}};
    }
    // Each refusal is one box.
    static std::vector<mod_tests::Refusal> refusals() {
        return {
            {"letters in a count", u"GER", u"1", u"x", u"590000", u"", {"请输入一个整数。"}},
            {"an empty tag", u"", u"1", u"0", u"590000", u"", {"国家代码不能为空！"}},
            {"an unknown tag", u"XYZ", u"1", u"0", u"590000", u"", {"国家代码不存在！"}},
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

    MarvexHost() : HostParts(iconTable()) {
        language.follow([this](Language chosen) { shownTexts = runview::runTexts(chosen); });
    }

    void open(std::filesystem::path leaders = {}) {
        dialog.reset();
        context.leadersFile = leaders.empty() ? leadersFile : std::move(leaders);
        leadersFile = context.leadersFile;
        dialog = std::make_unique<CMarvexDlg>(context);
        show(*dialog);
    }
    dialogkit::Surface& main() { return dialog->surface(); }
    dialogkit::Surface& mods() { return dialog->page(0).surface(); }
    void enterRun(const char16_t* tag, const char16_t* land, const char16_t* air,
                  const char16_t* sea) {
        user::chooseTab(main(), ids::kTabs, ids::kCountryPageIndex);
        user::retype(dialog->page(ids::kCountryPageIndex).surface(), ids::kCountryTag, tag);
        user::chooseTab(main(), ids::kTabs, 0);
        user::retype(main(), ids::kLandCount, land);
        user::retype(main(), ids::kAirCount, air);
        user::retype(main(), ids::kSeaCount, sea);
    }
    void toEnglish() { user::chooseMenuCommand(main(), ids::kCmdEnglish); }
    void toChinese() { user::chooseMenuCommand(main(), ids::kCmdChinese); }
    // Escape is the window's cancel command, which closes it.
    void leave() { user::pressEscape(main(), ids::kLandCount); }
    // Marvex checks every tag unless the country page allows one of the user's own.
    void requireKnownTags() {}

    dialogkit::LanguageChoice language{Language::Chinese, &catalog::fullCatalog, languageStore,
                                       platformTexts};
    runview::RunTexts shownTexts = runview::chineseRunTexts();
    leadercore::SeededRandom programRandom{::marvex::kProgramSeed};
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    MarvexContext context{fakes.services(language.catalog(), language.current()),
                          programRandom,
                          codePage,
                          leadersFile,
                          shownTexts,
                          &language};
    std::unique_ptr<CMarvexDlg> dialog;
};

}  // namespace marvex

namespace mod_tests {
INSTANTIATE_TYPED_TEST_SUITE_P(MarvexModPanel, ModPanel, marvex::MarvexHost);
INSTANTIATE_TYPED_TEST_SUITE_P(MarvexModPanelInEnglish, ModPanelInEnglish, marvex::MarvexHost);
INSTANTIATE_TYPED_TEST_SUITE_P(MarvexModPanelReadReasons, ModPanelReadReasons, marvex::MarvexHost);
}  // namespace mod_tests

namespace marvex {
namespace {

class MarvexMods : public mod_tests::ModPanelWindow<MarvexHost> {
  protected:
    std::string leadergenFile(const std::string& args) {
        const LeadergenResult result = runLeadergen(other.path(), args + " -o Leaders.txt");
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return readBytes(other.path() / "Leaders.txt");
    }
    // The settings transfer dialog over the main dialog: `file` chosen, the button clicked;
    // what the dialog then says.
    std::u16string exportTo(const std::filesystem::path& file) {
        settings_transfer::CSETTINGS transfer(host.dialog->services(), TransferMode::Export,
                                              mainDialogTransferTarget(*host.dialog));
        transfer.create();
        host.fakes.files.saveAnswer = leadercore::pathText16(file);
        user::click(transfer.surface(), ids::kTransferExport);
        return transfer.surface().text(ids::kTransferResult);
    }
    std::u16string importFrom(const std::filesystem::path& file) {
        settings_transfer::CSETTINGS transfer(host.dialog->services(), TransferMode::Import,
                                              mainDialogTransferTarget(*host.dialog));
        transfer.create();
        host.fakes.files.answer = {dialogkit::OpenFilesResult::Outcome::Chosen,
                                   {leadercore::pathText16(file)}};
        user::click(transfer.surface(), ids::kTransferImport);
        return transfer.surface().text(ids::kTransferResult);
    }

    TempFolder other;
};

// The window's own random service keyed as leadergen keys a seed: the same bytes from 590000
// on, as every run of the window wrote before the mod controls.
TEST_F(MarvexMods, AnUntouchedRunGivesTheBytesOfLeadergenWithTheProgramsSeed) {
    host.open();
    host.enterRun(u"GER", u"3", u"2", u"1");
    generate();
    EXPECT_EQ(readBytes(host.leadersFile),
              leadergenFile("--country GER --land 3 --air 2 --sea 1 --seed " +
                            std::to_string(kProgramSeed)));
}

TEST_F(MarvexMods, ASeedGivesTheBytesOfLeadergenWithThatSeed) {
    host.open();
    host.enterRun(u"SOV", u"4", u"0", u"2");
    user::retype(host.mods(), mod::kSeed, u"1001");
    generate();
    const std::string written = readBytes(host.leadersFile);
    EXPECT_EQ(written, leadergenFile("--country SOV --land 4 --sea 2 --seed 1001"));
    // Each run starts the seed's stream again.
    generate();
    EXPECT_EQ(readBytes(host.leadersFile), written);
}

TEST_F(MarvexMods, TheFirstIdPlacesTheRunWithinLeadergensLimits) {
    host.open();
    host.enterRun(u"GER", u"2", u"1", u"0");
    user::retype(host.mods(), mod::kFirstId, u"1000000");
    generate();
    EXPECT_EQ(idsOf(host.leadersFile), idRange(1000000, 3));
    EXPECT_EQ(readBytes(host.leadersFile),
              leadergenFile("--country GER --land 2 --air 1 --first-id 1000000 --seed " +
                            std::to_string(kProgramSeed)));
}

// A tag the listed mod defines is one of the game's to the tag check; without the mod's
// list it is refused as before.
TEST_F(MarvexMods, ATagAListedModDefinesIsKnown) {
    std::filesystem::create_directories(modFolder / "COMMON");
    writeBytes(modFolder / "COMMON" / "Countries.txt",
               "REB = \"countries/Rebels.txt\"\n  qqx=\"countries/Queequeg.txt\" # new\n");
    host.open();
    addFolder(modFolder);
    host.enterRun(u"QQX", u"2", u"1", u"0");
    generate();
    EXPECT_EQ(host.warnings(), mod_tests::Texts{});
    EXPECT_EQ(idsOf(host.leadersFile), idRange(590000, 3));

    std::filesystem::remove_all(host.leadersFile);
    std::filesystem::remove_all(modFolder / "COMMON");
    generate();
    EXPECT_FALSE(host.warnings().empty());
    EXPECT_FALSE(std::filesystem::exists(host.leadersFile));
}

// A game folder whose IDs take 590000 and 590001 and a mod that defines its own tag TEX.
void writeGameAndMod(const std::filesystem::path& game, const std::filesystem::path& mod) {
    writeLeaders(game, "GER.txt", mod_tests::leaderBlocks({590000, 590001}));
    std::filesystem::create_directories(mod / "common");
    writeBytes(mod / "common" / "countries.txt", "TEX = \"countries/Texas.txt\"\n");
}

// A settings file exported through the dialog, the mod controls set, runs in leadergen alone
// as the window's own Generate: the mod's tag known, the folders' IDs kept free, the seed.
TEST_F(MarvexMods, AnExportedFileGivesLeadergenTheWindowsBytes) {
    writeGameAndMod(host.gameFolder, modFolder);
    host.open();
    addFolder(host.gameFolder);
    addFolder(modFolder);
    user::click(host.mods(), mod::kNextFree);
    // Above 2^63-1: the file holds it as a text.
    user::retype(host.mods(), mod::kSeed, u"18446744073709551615");
    host.enterRun(u"TEX", u"3", u"2", u"2");
    auto& skills = host.dialog->page(3).surface();
    user::retype(skills, ids::kSkillEdit, u"6");
    user::click(host.dialog->page(4).surface(), ids::kNoOldGuard);
    generate();
    ASSERT_EQ(host.warnings(), mod_tests::Texts{});
    EXPECT_EQ(idsOf(host.leadersFile), idRange(590002, 7));

    const std::filesystem::path file = other.path() / "TEX.toml";
    EXPECT_EQ(exportTo(file), u"导出成功!");
    const std::string text = readBytes(file);
    EXPECT_NE(text.find("seed = '18446744073709551615'"), std::string::npos) << text;
    EXPECT_NE(text.find("next-free = true"), std::string::npos) << text;
    EXPECT_EQ(readBytes(host.leadersFile), leadergenFile("--settings TEX.toml"));
}

// An imported file sets the pages and the mod controls a Generate reads, as leadergen reads
// the same file, and the controls keep them for the next start.
TEST_F(MarvexMods, AnImportedFileSetsWhatGenerateReads) {
    writeGameAndMod(host.gameFolder, modFolder);
    host.open();
    const std::filesystem::path file = other.path() / "in.toml";
    writeBytes(file,
               "country = \"TEX\"\nstyle = \"russian\"\nname = \"surname\"\nland = 4\n"
               "sea = 1\nskill = 8\nno-skill-prefix = true\nmax-traits = 5\n"
               "traits = \"normal\"\nftm = true\nportraits = \"same=77\"\n"
               "first-id = 1200000\nseed = 31\nnext-free = true\nmod = ['" +
                   leadercore::pathText(host.gameFolder) + "', '" +
                   leadercore::pathText(modFolder) + "', '" + leadercore::pathText(modFolder) +
                   "']\n");
    ASSERT_EQ(importFrom(file), u"导入成功!");
    // A folder listed twice is listed once, as Add keeps it.
    expectListed({host.gameFolder, modFolder});
    EXPECT_EQ(host.mods().checkState(mod::kNextFree), 1);
    EXPECT_EQ(modText(mod::kSeed), "31");
    EXPECT_EQ(host.store.read("mod.seed").value_or(u""), u"31");
    EXPECT_EQ(host.store.read("mod.folders").value_or(u""), u"2");

    generate();
    ASSERT_EQ(host.warnings(), mod_tests::Texts{});
    EXPECT_EQ(idsOf(host.leadersFile), idRange(1200000, 5));
    EXPECT_EQ(readBytes(host.leadersFile), leadergenFile("--settings in.toml"));
}

// A file whose mod keys are refused changes neither the pages nor the controls.
TEST_F(MarvexMods, ARefusedModKeyImportsNothing) {
    host.open();
    const std::u16string tag = host.dialog->currentSettings()->countryTag;
    const std::filesystem::path file = other.path() / "in.toml";
    writeBytes(file, "country = \"SOV\"\nmod = 'one/folder'\n");
    const std::string said = leadercore::toUtf8(importFrom(file));
    EXPECT_NE(said.find(":2: mod: 须为列表"), std::string::npos) << said;
    EXPECT_EQ(host.mods().itemCount(mod::kFolderList), 0);
    EXPECT_EQ(host.dialog->currentSettings()->countryTag, tag);
}

// Page 0 is no specified layout: its Chinese has to fit at every DPI.
TEST(MarvexModLayout, ThePageTextsFitAtEveryDpi) {
    dialogkit::testing::BackendServices fakes{iconTable()};
    // The page is built as a child inside the tab control, so the main window comes first. Being
    // declared first, it also outlives the page.
    const auto main = fakes.toolkit.build(mainDialogTemplate(), catalog::fullCatalog());
    const dialogkit::DialogTemplate& page = pageTemplate(0);
    const auto built = fakes.toolkit.build(page, catalog::fullCatalog(), main.get(), ids::kTabs);
    // MustFit is the strict judgement: a text too long for its control fails the case.
    dialog_tests::checkEveryText(*built, page, catalog::fullCatalog(),
                                 dialog_tests::Judge::MustFit);
}

}  // namespace
}  // namespace marvex
