// Marvex's settings transfer dialog through the neutral input calls: the button of its mode
// exports to or imports from the file the chooser gives, says so only once that was done,
// and says why not in 1097 without changing anything; ticks choose the groups exported;
// the ways out. The same cases hold on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "chinese_text.h"
#include "dialog_fixtures/settings_transfer_fixture.h"
#include "dialog_input.h"
#include "dialogkit/messages.h"
#include "files/path_text.h"
#include "marvex_ids.h"
#include "reason_words.h"
#include "records/utf.h"
#include "temp_folder.h"
#include "text_fit_check.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using settings_transfer::TransferMode;

// What result() still reads when a click has reported nothing. Cases compare with it to prove that
// neither success nor failure was said.
constexpr std::u16string_view kUntouched = u"静态";

// A case fills held and heldMods, opens the dialog in one mode, sets the fake chooser's answer and
// clicks. It then reads result(), the written file or the held values. The chooser's answer must
// be set before the click, because the click is what asks for it. The counter named shown is 1
// after a successful import and stays 0 when nothing was taken over.
class SettingsTransfer : public SettingsTransferFixture {
  protected:
    // Sets only the answer and creates no file, so whatever is later read from the returned path
    // was written by the export.
    std::filesystem::path chooseToSave(const char* name) {
        const std::filesystem::path file = folder.path() / name;
        fakes.files.saveAnswer = leadercore::pathText16(file);
        return file;
    }
    // Writes a real file before naming it as the chosen one, so the import reads and parses actual
    // bytes.
    std::filesystem::path chooseToOpen(const char* name, const std::string& text) {
        const std::filesystem::path file = folder.path() / name;
        writeBytes(file, text);
        fakes.files.answer = {dialogkit::OpenFilesResult::Outcome::Chosen,
                              {leadercore::pathText16(file)}};
        return file;
    }
    // Ticks the root's child `index` (the tree's order: 姓, 名字, 国家代码, 技能).
    void tick(int index) {
        // The groups are children of the single top item, so the walk goes down two levels and
        // then index steps sideways: tick(2) starts at 姓 and takes two steps to reach 国家代码.
        const auto top = surface().treeChild(ids::kSettingsTree, dialogkit::kTreeRoot);
        auto item = surface().treeChild(ids::kSettingsTree, top);
        for (int i = 0; i < index; ++i) item = surface().treeNextSibling(ids::kSettingsTree, item);
        surface().setTreeItemCheck(ids::kSettingsTree, item, 1);
    }
    bool startsWith(const std::u16string& text, std::u16string_view start) {
        // Searching backwards from position 0 can match only at the very start, so this gives 0 or
        // npos and never finds the words further on.
        return text.rfind(start, 0) == 0;
    }

    TempFolder folder;
};

TEST_F(SettingsTransfer, ExportWritesTheFileOfTheTagThenSaysSo) {
    held.countryTag = u"TEX";
    held.skillCeiling = 7;
    open(TransferMode::Export);
    const auto file = chooseToSave("TEX.toml");
    user::click(surface(), ids::kTransferExport);
    EXPECT_EQ(result(), u"导出成功!");
    ASSERT_EQ(fakes.files.saveRequests.size(), 1u);
    // The suggested name is made from the country tag, while the file written is the one the
    // chooser answered. Both are TEX.toml here, so the request is checked separately.
    EXPECT_EQ(fakes.files.saveRequests[0].suggestedName, u"TEX.toml");
    const std::string text = readBytes(file);
    EXPECT_NE(text.find("country = 'TEX'"), std::string::npos) << text;
    EXPECT_NE(text.find("skill = 7"), std::string::npos) << text;
    EXPECT_NE(text.find("land = 0"), std::string::npos) << text;  // nothing ticked: all
}

TEST_F(SettingsTransfer, ExportHoldsTheTickedGroupsAndTheTopTicksAll) {
    held.countryTag = u"TEX";
    open(TransferMode::Export);
    tick(2);  // 国家代码
    const auto file = chooseToSave("one.toml");
    user::click(surface(), ids::kTransferExport);
    const std::string text = readBytes(file);
    EXPECT_NE(text.find("country = 'TEX'"), std::string::npos) << text;
    // The skill and style keys belong to groups that were not ticked, so they must be missing
    // altogether and not written with a default value.
    EXPECT_EQ(text.find("skill"), std::string::npos) << text;
    EXPECT_EQ(text.find("style"), std::string::npos) << text;

    const auto top = surface().treeChild(ids::kSettingsTree, dialogkit::kTreeRoot);
    // The dialog stays open after an export, so the same surface is used again, with the country
    // tag's tick still set from before.
    surface().setTreeItemCheck(ids::kSettingsTree, top, 1);
    const auto all = chooseToSave("all.toml");
    user::click(surface(), ids::kTransferExport);
    const std::string groups = readBytes(all);
    for (const char* key : {"style", "name", "country", "skill"})
        EXPECT_NE(groups.find(key), std::string::npos) << key;
    // Ticking the top is not the same as ticking nothing. It takes the four groups below it, and
    // land belongs to none of them, whereas the export with no ticks writes land = 0.
    EXPECT_EQ(groups.find("land"), std::string::npos) << groups;
}

// The folders go with the country tag, whose check reads their countries; the free range and
// the seed, like the first ID, only with everything.
TEST_F(SettingsTransfer, TheModControlsGoWithTheirGroups) {
    // The flag true must come out as next-free = true, and the seed, held as the text "7", as the
    // bare number seed = 7.
    heldMods = {590000, true, u"7", {u"/games/hoi3", u"/games/hoi3/mod/MyMod"}};
    struct Row {
        const char* name;
        int ticked;  // the root's child, or -1: nothing ticked
        bool folders;
        bool nextFreeAndSeed;
    };
    const Row rows[] = {{"Everything", -1, true, true},
                        {"CountryTag", 2, true, false},
                        {"Surname", 0, false, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row opens the dialog again so that its ticks start afresh: the Surname row expects
        // no folders although the row before it ticked the country tag.
        open(TransferMode::Export);
        if (row.ticked >= 0) tick(row.ticked);
        // All rows export to the same name, so a key missing in a later row also shows that the
        // earlier content was replaced and not added to.
        const auto file = chooseToSave("mods.toml");
        user::click(surface(), ids::kTransferExport);
        const std::string text = readBytes(file);
        // The match is exact, down to the quotes and spaces. If the writer's format changed, rows
        // expecting false would still pass; the rows expecting true are what catches it.
        const bool folders =
            text.find("mod = [ '/games/hoi3', '/games/hoi3/mod/MyMod' ]") != std::string::npos;
        EXPECT_EQ(folders, row.folders) << text;
        EXPECT_EQ(text.find("next-free = true") != std::string::npos, row.nextFreeAndSeed) << text;
        EXPECT_EQ(text.find("seed = 7") != std::string::npos, row.nextFreeAndSeed) << text;
    }
}

TEST_F(SettingsTransfer, CancelledChoosersChangeNothing) {
    // No chooser answer is set in either half, which is how the fake stands for a user who
    // cancels.
    open(TransferMode::Export);
    user::click(surface(), ids::kTransferExport);
    EXPECT_EQ(result(), kUntouched);
    open(TransferMode::Import);
    user::click(surface(), ids::kTransferImport);
    EXPECT_EQ(result(), kUntouched);
    EXPECT_EQ(shown, 0);
}

TEST_F(SettingsTransfer, AnUnwritableFileIsSaidWithItsReasonAndNothingIsLeft) {
    open(TransferMode::Export);
    // The folder named missing is never created, so the chosen path is well formed but the file
    // cannot be opened for writing.
    fakes.files.saveAnswer = leadercore::pathText16(folder.path() / "missing" / "GER.toml");
    user::click(surface(), ids::kTransferExport);
    EXPECT_TRUE(startsWith(result(), u"导出失败: ")) << leadercore::toUtf8(result());
    // The opening words alone are not enough; a longer text means that some reason follows them.
    EXPECT_GT(result().size(), std::u16string_view(u"导出失败: ").size());
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}

TEST_F(SettingsTransfer, ARefusedPageExportsNothing) {
    // The chooser has an answer ready, yet no save request is recorded: the pages are asked first,
    // and their refusal ends the export before the user is asked for a file.
    pagesAccept = false;
    open(TransferMode::Export);
    chooseToSave("GER.toml");
    user::click(surface(), ids::kTransferExport);
    EXPECT_TRUE(startsWith(result(), u"导出失败: "));
    EXPECT_TRUE(fakes.files.saveRequests.empty());
}

TEST_F(SettingsTransfer, ImportPutsTheFilesValuesIntoTheMainDialogThenSaysSo) {
    held.landCount = 12;
    open(TransferMode::Import);
    // The four keys cover different conversions: a text, a number, a portrait setting whose "set="
    // form selects kPortraitsFromSet, and a seed given as a number but held as the text "3".
    chooseToOpen("in.toml", "country = \"TEX\"\nskill = 7\nportraits = \"set=SOV\"\nseed = 3\n");
    user::click(surface(), ids::kTransferImport);
    EXPECT_EQ(result(), u"导入成功!");
    ASSERT_EQ(shown, 1);
    EXPECT_EQ(held.countryTag, u"TEX");
    EXPECT_EQ(held.skillCeiling, 7);
    EXPECT_EQ(held.portraitMode, leadercore::kPortraitsFromSet);
    EXPECT_EQ(held.landCount, 12);  // not in the file: kept
    EXPECT_EQ(heldMods.seed, u"3");
    EXPECT_FALSE(heldMods.nextFree);  // not in the file: kept
}

// One file the import must refuse. The expected part starts with the colon after the file name, so
// ":2: lands" checks both the line and the key.
struct RefusedImport {
    const char* name;
    const char* text;
    const char* said;  // after "导入失败: " and the file's name
};

void PrintTo(const RefusedImport& c, std::ostream* os) {
    *os << c.name;
}

// The parameter comes through WithParamInterface because the fixture is already a GoogleTest test
// class; TestWithParam would bring in a second one.
class SettingsTransferRefusal : public SettingsTransfer,
                                public ::testing::WithParamInterface<RefusedImport> {};

TEST_P(SettingsTransferRefusal, IsSaidWithLineAndKeyAndChangesNothing) {
    const RefusedImport& c = GetParam();
    // The held tag differs from the TEX that many of these texts set on the line before the bad
    // one, so an import that applied lines as it read them would be caught.
    held.countryTag = u"GER";
    open(TransferMode::Import);
    chooseToOpen("in.toml", c.text);
    user::click(surface(), ids::kTransferImport);
    const std::string said = leadercore::toUtf8(result());
    EXPECT_TRUE(startsWith(result(), u"导入失败: ")) << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(held.countryTag, u"GER");
}

// The why after the place is the window's: in Chinese no English word of ours is left in
// it (the TOML reader's own words stand in parentheses), in English no Chinese is in the
// whole result.
TEST_P(SettingsTransferRefusal, IsWordedWhollyInTheWindowsLanguage) {
    const RefusedImport& c = GetParam();
    for (const leadercore::Language spoken :
         {leadercore::Language::Chinese, leadercore::Language::English}) {
        const bool english = spoken == leadercore::Language::English;
        SCOPED_TRACE(english ? "English" : "Chinese");
        // The language is set before open(), so that the dialog is built in it.
        language = spoken;
        open(TransferMode::Import);
        chooseToOpen("in.toml", c.text);
        user::click(surface(), ids::kTransferImport);
        const std::u16string said = result();
        const std::u16string_view failed =
            dialogkit::message(spoken, dialogkit::MessageId::TransferImportFailed);
        // The opening is the message up to its {reason} value. Were the message to lack that
        // value, find() would give npos and the whole message would be expected as the opening.
        const std::u16string opening(failed.substr(0, failed.find(u"{reason}")));
        EXPECT_TRUE(startsWith(said, opening)) << leadercore::toUtf8(said);
        const std::size_t placed = said.find(leadercore::fromUtf8(c.said));
        // This must stop the case, since the next step computes a position from placed and npos
        // would wrap around.
        ASSERT_NE(placed, std::u16string::npos) << leadercore::toUtf8(said);
        // The size counts bytes of UTF-8 while placed counts UTF-16 units. The two agree because
        // every expected part is plain ASCII, such as ":2: lands" with 9 of each; other characters
        // would cut the reason in the wrong place.
        const std::u16string why = said.substr(placed + std::string_view(c.said).size());
        EXPECT_FALSE(why.empty()) << leadercore::toUtf8(said);
        if (english) {
            EXPECT_FALSE(holdsChinese(said)) << leadercore::toUtf8(said);
        } else {
            // Only the reason is checked here, because the opening is Chinese anyway and the key
            // before the reason is an English word by nature.
            EXPECT_TRUE(holdsChinese(why)) << leadercore::toUtf8(said);
            EXPECT_EQ(reason_tests::englishWordsOutsideSystemWords(why),
                      std::vector<std::u16string>{})
                << leadercore::toUtf8(said);
        }
        EXPECT_EQ(shown, 0);
    }
}

// Lines count from 1, so a fault after the country line is expected at 2. NoToml expects no key,
// as the text fails to parse. SeedPast64Bits is 2^64, one more than an unsigned 64-bit number can
// hold. Skill 11 is refused, while the import above accepts 7.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsTransferRefusal,
    ::testing::Values(
        RefusedImport{"UnknownKey", "country = \"TEX\"\nlands = 2\n", ":2: lands"},
        RefusedImport{"SkillOutOfRange", "country = \"TEX\"\nskill = 11\n", ":2: skill"},
        RefusedImport{"NoToml", "country = \"TEX\"\nland =\n", ":2: "},
        RefusedImport{"Plan", "[TEX]\nland = 1\n", ":1: [TEX]"},
        RefusedImport{"NegativeSeed", "country = \"TEX\"\nseed = -1\n", ":2: seed"},
        RefusedImport{"SeedPast64Bits", "country = \"TEX\"\nseed = \"18446744073709551616\"\n",
                      ":2: seed"},
        RefusedImport{"NextFreeNoFlag", "country = \"TEX\"\nnext-free = 1\n", ":2: next-free"},
        RefusedImport{"AnEmptyFolder", "country = \"TEX\"\nmod = ['']\n", ":2: mod"},
        RefusedImport{"AFraction", "country = \"TEX\"\nskill = 2.5\n", ":2: skill"},
        RefusedImport{"ATableInATable", "[TEX]\nland = 1\n[TEX.x]\nair = 1\n", ":3: x"},
        RefusedImport{"OneFolderForAList", "country = \"TEX\"\nmod = 'a'\n", ":2: mod"},
        RefusedImport{"AListOfSeeds", "country = \"TEX\"\nseed = [1]\n", ":2: seed"},
        RefusedImport{"AnEmptyListOfSkills", "country = \"TEX\"\nskill = []\n", ":2: skill"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTransfer, AMissingFileIsSaid) {
    open(TransferMode::Import);
    // The chooser reports a file that was never written, so the failure comes from reading and not
    // from the choice.
    fakes.files.answer = {dialogkit::OpenFilesResult::Outcome::Chosen,
                          {leadercore::pathText16(folder.path() / "none.toml")}};
    user::click(surface(), ids::kTransferImport);
    EXPECT_TRUE(startsWith(result(), u"导入失败: "));
    EXPECT_EQ(shown, 0);
}

TEST_F(SettingsTransfer, TheOtherModesButtonDoesNothing) {
    open(TransferMode::Import);
    // In both halves the chooser has an answer ready for the wrong button, so the unchanged result
    // shows that the click was ignored and not merely cancelled.
    chooseToSave("GER.toml");
    user::click(surface(), ids::kTransferExport);
    EXPECT_EQ(result(), kUntouched);
    EXPECT_TRUE(fakes.files.saveRequests.empty());
    open(TransferMode::Export);
    chooseToOpen("in.toml", "country = \"TEX\"\n");
    user::click(surface(), ids::kTransferImport);
    EXPECT_EQ(result(), kUntouched);
    EXPECT_EQ(shown, 0);
}

TEST_F(SettingsTransfer, BackCancels) {
    open(TransferMode::Export);
    user::click(surface(), ids::kTransferBack);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
}

TEST_F(SettingsTransfer, EnterEscAndTheCloseBoxEndTheDialog) {
    // Each way out needs a newly opened dialog, since the one before has already ended. Enter ends
    // with kIdOk although nothing was imported; Esc and the close box end with kIdCancel.
    open(TransferMode::Import);
    user::pressEnter(surface(), ids::kSettingsTree);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdOk);
    open(TransferMode::Import);
    user::pressEscape(surface(), ids::kSettingsTree);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
    open(TransferMode::Export);
    user::closeWindow(surface());
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
}

}  // namespace
}  // namespace marvex::testing
