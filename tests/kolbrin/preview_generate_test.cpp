// Preview and Generate of the compact generator with exact random values: the ID ranges
// over the three types, pictures per type, the trim, the status texts, the Latin-1 bytes,
// and the refusals that keep the old file (a tag ISO 8859-1 cannot hold, a tag that is no
// tag after the trim, a failed write).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "catalog/catalogs.h"
#include "compact_generation.h"
#include "generation_test_support.h"
#include "kolbrin_ids.h"
#include "machine_faults.h"

namespace kolbrin {
namespace {

using testing::RecordingDialog;
using testing::utf8;

// Scripts are sized in multiples of this: a run over n leaders takes n times as many values,
// whatever the settings.
constexpr std::size_t kValuesPerLeader = 5;

// Drives Preview and Generate over a temporary folder, with one recorder in all three dialog roles
// and a scripted random. Generate checks and trims the tag, turns away characters ISO 8859-1
// cannot hold, checks the target file, then makes the leaders type by type and replaces the old
// file at the end. The tests tell at which stage a run stopped from its RunOutcome, the warnings,
// the file bytes and the number of random values taken.
class RunTest : public ::testing::Test {
  protected:
    RunTest() { settings.countryTag = u"ger"; }

    std::filesystem::path leaders() const { return folder.path() / "Leaders.txt"; }
    std::string fileText() const { return readBytes(leaders()); }
    // Counts the entries directly in the folder, so a temporary file left beside the target raises
    // the count above 1. A folder counts as one entry whatever it holds.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder.path()),
                          std::filesystem::directory_iterator()));
    }

    // Must be declared before generation, whose initializer asks it for the path.
    TempFolder folder;
    CompactSettings settings;
    RecordingDialog dialog;
    ScriptedRandom random{ScriptedRandom::Mode::Strict};
    CompactGeneration generation{settings,
                                 {dialog, dialog, dialog},
                                 catalog::compactCatalog(),
                                 random,
                                 folder.path() / "Leaders.txt"};
};

// Builds the file form of one leader independently of the code under test. The arguments go in
// unchanged: name must already be Latin-1 bytes and country upper-cased. id and picture are
// separate because they can diverge from the second type on.
std::string entry(int id, const char* name, const char* country, const char* type, int skill,
                  int maxSkill, int picture, const char* trait) {
    return std::to_string(id) + " = {\r\n\tname = \"" + name + "\"\r\n\tcountry = " + country +
           "\r\n\ttype = " + type + "\r\n\tskill = " + std::to_string(skill) +
           "\r\n\tmax_skill = " + std::to_string(maxSkill) +
           "\r\n\tloyalty = 1.00\r\n\tpicture = L" + std::to_string(picture) +
           "\r\n\tadd_trait = " + trait +
           "\r\n\thistory = {\r\n\t\t 1936.1.1 = { rank = 1 }\r\n\t}\r\n}\r\n";
}

TEST_F(RunTest, PreviewShowsALandLeaderWithIdFirstIdInThePreviewForm) {
    settings.nameStyle = 1;
    settings.selectedType = 1;
    settings.skillLevel = 2;
    settings.outputText = u"old";
    random.pushRepeated(0, kValuesPerLeader);
    EXPECT_TRUE(generation.Preview());
    // The preview form differs from the file form in entry(): no blank before the date and no
    // closing brace for the leader itself.
    EXPECT_EQ(utf8(settings.outputText),
              "590000 = {\r\n\tname = \"Harry Brown\"\r\n\tcountry = GER\r\n\ttype = land\r\n"
              "\tskill = 0\r\n\tmax_skill = 2\r\n\tloyalty = 1.00\r\n\tpicture = L590000\r\n"
              "\tadd_trait = old_guard\r\n\thistory = {\r\n\t\t1936.1.1 = { rank = 1 }\r\n\t}\r\n");
    EXPECT_EQ(dialog.reads, 2);  // the check's read, and the read after the write
    EXPECT_EQ(dialog.writes, 1);
    EXPECT_TRUE(dialog.warnings.empty());
    EXPECT_FALSE(std::filesystem::exists(leaders()));
}

TEST_F(RunTest, PreviewShowsTheTagAsTypedAroundItsUpperCase) {
    settings.countryTag = u" usa!";
    settings.selectedType = 1;
    random.pushRepeated(0, kValuesPerLeader);
    generation.Preview();
    // Preview upper-cases the tag without trimming it, so the typed blank follows the one after
    // the equals sign. Trimming, and storing the trimmed tag, is left to Generate.
    EXPECT_NE(utf8(settings.outputText).find("\tcountry =  USA!\r\n"), std::string::npos);
    EXPECT_EQ(settings.countryTag, u" usa!");
}

TEST_F(RunTest, RefusedPreviewWarnsTwiceAndLeavesThePane) {
    settings.countryTag.clear();
    settings.outputText = u"kept";
    EXPECT_FALSE(generation.Preview());
    // The first warning names the cause, the second says that the action is refused. The second
    // text differs from the one Generate shows.
    ASSERT_EQ(dialog.warnings.size(), 2u);
    EXPECT_EQ(utf8(dialog.warnings[0]), "国家代码不能为空！");
    EXPECT_EQ(utf8(dialog.warnings[1]), "数据格式出错！");
    EXPECT_EQ(settings.outputText, u"kept");
    EXPECT_EQ(dialog.writes, 0);
    EXPECT_EQ(random.taken(), 0u);
}

TEST_F(RunTest, OneLandLeaderWritesExactlyOneEntry) {
    settings.landCount = 1;
    settings.nameStyle = 2;
    settings.skillLevel = 5;
    random.pushRepeated(0, kValuesPerLeader);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    EXPECT_EQ(fileText(),
              entry(590000, "Alexander M\xFCller", "GER", "land", 0, 5, 590000, "old_guard"));
    EXPECT_EQ(utf8(settings.outputText), "文件生成成功！");
    EXPECT_TRUE(dialog.warnings.empty());
    EXPECT_EQ(filesInFolder(), 1u);  // no temporary file left behind
}

TEST_F(RunTest, AnEmptyTypeUsesUpNoId) {
    settings.airCount = 2;
    settings.skillLevel = 10;
    random.pushRepeated(0, 2 * kValuesPerLeader);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    EXPECT_EQ(fileText(), entry(590000, " ", "GER", "air", 0, 10, 590000, "old_guard") +
                              entry(590001, " ", "GER", "air", 0, 10, 590001, "old_guard"));
    // Land 590000..589999 (empty), air 590000..590001, sea 590002..590001 (empty).
    ASSERT_EQ(dialog.ranges.size(), 3u);
    // The end is first + count - 1, so a type without leaders ends one below its start: 590000 + 0
    // - 1 = 589999. The next type then starts at the same ID.
    EXPECT_EQ(dialog.ranges[0], std::make_pair(590000, 589999));
    EXPECT_EQ(dialog.ranges[1], std::make_pair(590000, 590001));
    EXPECT_EQ(dialog.ranges[2], std::make_pair(590002, 590001));
    // The settings keep the range of the last type handled, the sea, even though it is empty.
    EXPECT_EQ(settings.firstId, 590002);
    EXPECT_EQ(settings.lastId, 590001);
}

TEST_F(RunTest, IdsRunOnWhilePicturesStartAgainForEachType) {
    settings.landCount = 100;
    settings.airCount = 100;
    settings.seaCount = 100;
    settings.nameStyle = 4;
    settings.skillLevel = 3;
    settings.noOldGuard = 1;
    // Land leaders draw their trait from 502..510, air and sea from their whole lists.
    for (int type = 1; type <= 3; ++type) {
        // Four zeros pick the first names and the lowest numbers and the fifth value the last
        // trait, so the 100 leaders of a type differ in ID and picture alone.
        for (int i = 0; i < 100; ++i) {
            random.push(0);
            random.push(0);
            random.push(0);
            random.push(0);
            random.push(kMaxValue);
        }
    }
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    EXPECT_EQ(random.left(), 0u);
    const std::string text = fileText();
    const std::string firstLand =
        entry(590000, "Bogdan Smirnov", "GER", "land", 0, 3, 590000, "winter_specialist");
    const std::string lastLand =
        entry(590099, "Bogdan Smirnov", "GER", "land", 0, 3, 590099, "winter_specialist");
    // The first air leader has ID 590100 but picture 590000: the ID goes on from the land range,
    // while the picture offset is counted from 0 again.
    const std::string firstAir =
        entry(590100, "Bogdan Smirnov", "GER", "air", 0, 3, 590000, "spotter");
    const std::string lastAir =
        entry(590199, "Bogdan Smirnov", "GER", "air", 0, 3, 590099, "spotter");
    const std::string firstSea =
        entry(590200, "Bogdan Smirnov", "GER", "sea", 0, 3, 590000, "spotter");
    const std::string lastSea =
        entry(590299, "Bogdan Smirnov", "GER", "sea", 0, 3, 590099, "spotter");
    EXPECT_EQ(text.find(firstLand), 0u);
    // Searching for two neighbouring entries joined together proves that nothing stands between
    // the types and that they come in the order land, air, sea.
    EXPECT_NE(text.find(lastLand + firstAir), std::string::npos);
    EXPECT_NE(text.find(lastAir + firstSea), std::string::npos);
    EXPECT_EQ(text.size() - text.rfind(lastSea), lastSea.size());
    EXPECT_EQ(settings.firstId, 590200);
    EXPECT_EQ(settings.lastId, 590299);
    // The progress position is a leader ID, so it ends at the last sea ID.
    EXPECT_EQ(dialog.lastPosition, 590299);
}

TEST_F(RunTest, StatusTextsOfTheTypesAndTheEnd) {
    settings.landCount = 0;
    settings.airCount = 1;
    settings.seaCount = 0;
    for (int draw = 0; draw < 5; ++draw) random.push(0);
    // Takes the dialog's place in the value exchange and stores the output text at each writeAll,
    // since a later status overwrites the earlier one in settings.
    struct StatusRecorder final : ValueExchange {
        explicit StatusRecorder(CompactSettings& s) : settings(s) {}
        bool readAll() override { return true; }
        void writeAll() override { shown.push_back(utf8(settings.outputText)); }
        CompactSettings& settings;
        std::vector<std::string> shown;
    } recorder(settings);
    CompactGeneration run(settings, {recorder, dialog, dialog}, catalog::compactCatalog(), random,
                          leaders());
    EXPECT_EQ(run.Generate(), RunOutcome::Completed);
    // The status of a type is shown even when its count is 0, here for land and sea.
    EXPECT_EQ(recorder.shown,
              (std::vector<std::string>{"正在生成陆军将领...", "正在生成空军将领...",
                                        "正在生成海陆军将领...", "文件生成成功！"}));
    EXPECT_NE(fileText().find("590000 = {"), std::string::npos);
}

TEST_F(RunTest, TheFileIsIso88591WithoutALocale) {
    settings.landCount = 1;
    settings.nameStyle = 3;  // French: Amédée André
    random.push(valueFor(4, 72));
    random.push(valueFor(22, 30));
    random.push(0);
    random.push(0);
    random.push(0);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    const std::string text = fileText();
    // The literal is split after the first two E9 bytes because a hex escape takes in all hex
    // digits that follow: with d or e directly behind it, it would be read as one longer escape.
    EXPECT_NE(text.find("\tname = \"Am\xE9"
                        "d\xE9"
                        "e Andr\xE9\"\r\n"),
              std::string::npos);
}

TEST_F(RunTest, TheTrimmedTagIsWrittenAndKept) {
    settings.countryTag = u" usa!";
    settings.landCount = 1;
    random.pushRepeated(0, kValuesPerLeader);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    EXPECT_NE(fileText().find("\tcountry = USA\r\n"), std::string::npos);
    // The trim changes the setting itself, taking off the leading blank and the trailing
    // exclamation mark, but the case stays as typed; upper-casing applies to the written entry.
    EXPECT_EQ(settings.countryTag, u"usa");
}

// A tag that trims to nothing would be written as an empty "country =", and one holding
// line ends, braces or '=' would write entries of its own: both are refused after the trim,
// with nothing drawn and nothing written.
TEST_F(RunTest, ATagThatIsNoTagAfterTheTrimIsRefused) {
    struct Case {
        const char* what;
        std::u16string tag;
        std::string warning;  // the first of the two warnings; the second is the refusal
    };
    // Where a tag holds several forbidden characters the warning names the first: the third case
    // expects U+000D although a line feed, a brace and an equals sign follow.
    const Case cases[] = {
        {"trim characters only", u"!!!", "国家代码不能为空！"},
        {"blanks only", u"   ", "国家代码不能为空！"},
        {"line ends and an entry", u"GER\r\n}\r\n666 = {", "“\r”(U+000D)"},
        {"tab", u"GE\tR", "(U+0009)"},
        {"escape", u"GE\x1BR", "(U+001B)"},
        {"quote", u"GE\"R", "“\"”(U+0022)"},
        {"brace", u"G{R", "“{”(U+007B)"},
        {"equals sign", u"G=R", "“=”(U+003D)"},
        {"number sign inside", u"G#R", "“#”(U+0023)"},
        {"blank inside", u"G R", "“ ”(U+0020)"},
    };
    for (const Case& c : cases) {
        // The recorder and the folder are shared by all cases, so both are put back before each
        // run; otherwise the check for two warnings would fail from the second case on.
        dialog.warnings.clear();
        writeBytes(leaders(), "previous");
        settings.countryTag = c.tag;
        settings.landCount = 1;
        EXPECT_EQ(generation.Generate(), RunOutcome::Refused) << c.what;
        ASSERT_EQ(dialog.warnings.size(), 2u) << c.what;
        EXPECT_NE(utf8(dialog.warnings[0]).find(c.warning), std::string::npos)
            << c.what << ": " << utf8(dialog.warnings[0]);
        EXPECT_EQ(utf8(dialog.warnings[1]), "数据格式错误！") << c.what;
        EXPECT_EQ(fileText(), "previous") << c.what;
        EXPECT_EQ(random.taken(), 0u) << c.what;
    }
}

TEST_F(RunTest, LatinOneLettersInATypedTagAreWrittenUpperCased) {
    settings.countryTag = u"élü";
    settings.landCount = 1;
    random.pushRepeated(0, kValuesPerLeader);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    // Upper-casing also covers Latin-1 letters outside ASCII: é (E9) becomes C9 and ü (FC) becomes
    // DC.
    EXPECT_NE(fileText().find("\tcountry = \xC9L\xDC\r\n"), std::string::npos);
}

// Generate starts again from the fixed first ID, while Preview uses the firstId that the last run
// left in the settings. With counts of 2, 1 and 1 the ranges are land 590000 to 590001, air 590002
// and sea 590003, so the preview shows a land leader under the sea's ID.
TEST_F(RunTest, TwoRunsBothStartAt590000AndAPreviewAfterShowsTheSeaRange) {
    settings.landCount = 2;
    settings.airCount = 1;
    settings.seaCount = 1;
    settings.selectedType = 1;
    random.pushRepeated(0, 4 * kValuesPerLeader);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    random.pushRepeated(0, 4 * kValuesPerLeader);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    EXPECT_EQ(fileText().find("590000 = {"), 0u);
    EXPECT_EQ(settings.firstId, 590003);
    random.pushRepeated(0, kValuesPerLeader);
    EXPECT_TRUE(generation.Preview());
    EXPECT_EQ(utf8(settings.outputText).find("590003 = {\r\n"), 0u);
    EXPECT_NE(utf8(settings.outputText).find("\ttype = land\r\n"), std::string::npos);
}

TEST_F(RunTest, RefusedGenerateWritesNothing) {
    writeBytes(leaders(), "previous");
    settings.requireKnownTag = 1;
    settings.countryTag = u"XYZ";
    settings.landCount = 5;
    EXPECT_EQ(generation.Generate(), RunOutcome::Refused);
    ASSERT_EQ(dialog.warnings.size(), 2u);
    EXPECT_EQ(utf8(dialog.warnings[0]), "国家代码不存在！");
    EXPECT_EQ(utf8(dialog.warnings[1]), "数据格式错误！");
    EXPECT_EQ(fileText(), "previous");
    EXPECT_EQ(settings.firstId, 590000);
}

TEST_F(RunTest, WithoutTheTagCheckAnUnknownTagIsWrittenUpperCased) {
    settings.countryTag = u"xyz";
    settings.landCount = 1;
    random.pushRepeated(0, kValuesPerLeader);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    EXPECT_NE(fileText().find("\tcountry = XYZ\r\n"), std::string::npos);
}

// Writing up to that character and then stopping would leave half a file: nothing is
// written, and the warning says why.
TEST_F(RunTest, ATagCharacterAboveLatinOneRefusesTheRunBeforeAnythingIsWritten) {
    writeBytes(leaders(), "previous");
    settings.countryTag = u"中国";
    settings.landCount = 3;
    // This outcome is kept apart from Refused: it gives one warning that explains everything, not
    // a cause followed by a general refusal.
    EXPECT_EQ(generation.Generate(), RunOutcome::Unrepresentable);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(dialog.warnings[0],
              u"国家代码含有字符“中”(U+4E2D)，Leaders.txt 所用的 ISO-8859-1 "
              u"编码无法表示它。未生成任何将领，原文件保持不变。");
    EXPECT_NE(utf8(dialog.warnings[0]).find("U+4E2D"), std::string::npos);
    EXPECT_NE(utf8(dialog.warnings[0]).find("ISO-8859-1"), std::string::npos);
    EXPECT_EQ(fileText(), "previous");
    EXPECT_EQ(filesInFolder(), 1u);
    EXPECT_EQ(random.taken(), 0u);
}

TEST_F(RunTest, ATagCharacterAboveTheBmpIsNamedByItsCodePoint) {
    settings.countryTag = u"GER\U0001F600";
    settings.landCount = 1;
    EXPECT_EQ(generation.Generate(), RunOutcome::Unrepresentable);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    // In UTF-16 this character is the surrogate pair D83D DE00. The warning has to join the two
    // units, or it would name half a character.
    EXPECT_NE(utf8(dialog.warnings[0]).find("“\U0001F600”(U+1F600)"), std::string::npos)
        << utf8(dialog.warnings[0]);
    EXPECT_EQ(random.taken(), 0u);
}

TEST_F(RunTest, AFileThatCannotBeCreatedStopsTheRunAfterTheTrim) {
    const std::filesystem::path file = folder.path() / "missing" / "Leaders.txt";
    CompactGeneration run(settings, {dialog, dialog, dialog}, catalog::compactCatalog(), random,
                          file);
    settings.countryTag = u"ger!";
    settings.outputText = u"old";
    settings.landCount = 1;
    EXPECT_EQ(run.Generate(), RunOutcome::CannotCreate);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(utf8(dialog.warnings[0]),
              "Leaders.txt文件创建失败!\r\n文件：" + file.string() + "\r\n原因：文件夹不存在。");
    // By this point the run has cleared the pane and stored the trimmed tag; both stay that way
    // although no file was made.
    EXPECT_EQ(settings.outputText, u"");
    EXPECT_EQ(settings.countryTag, u"ger");
    EXPECT_EQ(random.taken(), 0u);
}

// A folder in the file's place is refused before any leader is made, like a file that
// cannot be created; the folder and what it holds stay as they were.
TEST_F(RunTest, AFolderOfTheFilesNameIsRefusedBeforeAnyLeader) {
    std::filesystem::create_directory(leaders());
    // The file inside would show if the run emptied or replaced the folder. filesInFolder does not
    // look inside, so the count below stays 1.
    writeBytes(leaders() / "inside", "kept");
    settings.landCount = 2;
    EXPECT_EQ(generation.Generate(), RunOutcome::CannotCreate);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(utf8(dialog.warnings[0]), "Leaders.txt文件创建失败!\r\n文件：" + leaders().string() +
                                            "\r\n原因：这是一个文件夹，不是文件。");
    EXPECT_TRUE(std::filesystem::is_directory(leaders()));
    EXPECT_EQ(readBytes(leaders() / "inside"), "kept");
    EXPECT_EQ(filesInFolder(), 1u);
    EXPECT_EQ(random.taken(), 0u);
}

#ifndef _WIN32
// Smaller than two entries, so the run fails at its last write.
constexpr rlim_t kTinyFileLimit = 100;

// The file is written beside the target and renamed over it only when complete, so a write
// failure (here the user's file size limit) leaves no half file and no temporary.
TEST_F(RunTest, AWriteFailureIsReportedAndLeavesNoFileBehind) {
    writeBytes(leaders(), "previous");
    settings.landCount = 2;
    random.pushRepeated(0, 2 * kValuesPerLeader);
    RunOutcome outcome;
    {
        machine_faults::FileSizeLimit limit(kTinyFileLimit);
        outcome = generation.Generate();
    }
    EXPECT_EQ(outcome, RunOutcome::WriteFailed);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(utf8(dialog.warnings[0]), "写入 Leaders.txt 失败，原文件保持不变。\r\n文件：" +
                                            leaders().string() + "\r\n原因：文件太大。");
    EXPECT_EQ(readBytes(leaders()), "previous");
    EXPECT_EQ(filesInFolder(), 1u);  // the temporary file is gone
    EXPECT_NE(utf8(settings.outputText), "文件生成成功！");
    // No status of a run that ended, no part-filled bar.
    EXPECT_EQ(settings.outputText, u"");
    // During a run the bar's range is made of leader IDs; a failed run puts back the idle range
    // and sends the position to its lowest value.
    EXPECT_EQ(dialog.ranges.back(), std::make_pair(ids::kProgressLowest, ids::kProgressHighest));
    EXPECT_EQ(dialog.lastPosition, ids::kProgressLowest);
}
#endif

TEST_F(RunTest, ARandomFailureDuringTheRunIsReportedPerValueAndTheRunGoesOn) {
    settings.landCount = 1;
    settings.nameStyle = 1;
    random.pushFailure();
    random.pushFailure();
    random.push(0);
    random.push(0);
    random.push(0);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    // The failed draws are the given name and the surname. Each counts as 0 and picks the first
    // entry of its pool, hence Harry Brown in a complete file.
    ASSERT_EQ(dialog.warnings.size(), 2u);
    EXPECT_EQ(dialog.warnings[0], u"随机数生成出错!\n");
    EXPECT_EQ(fileText(), entry(590000, "Harry Brown", "GER", "land", 0, 1, 590000, "old_guard"));
}

TEST_F(RunTest, ARunReplacesThePreviousFileWhole) {
    // Much longer than one entry, so bytes of the old file surviving behind the new text would
    // show in the comparison.
    writeBytes(leaders(), std::string(100000, 'x'));
    settings.landCount = 1;
    random.pushRepeated(0, kValuesPerLeader);
    EXPECT_EQ(generation.Generate(), RunOutcome::Completed);
    EXPECT_EQ(fileText(), entry(590000, " ", "GER", "land", 0, 1, 590000, "old_guard"));
}

// The generation words nothing itself: a table in another language is all it shows.
TEST(CompactTexts, TheGenerationShowsTheTableItIsHanded) {
    runview::RunTexts texts = runview::chineseRunTexts();
    texts.statusLand = u"writing land leaders";
    texts.statusDone = u"done";
    texts.compact.tagEmpty = u"no tag";
    texts.compact.generateRefused = u"refused";
    TempFolder folder;
    CompactSettings settings;
    RecordingDialog dialog;
    ScriptedRandom random;
    // Holds a pointer because the object exists before it is given its settings; the pointer must
    // be set before Generate calls writeAll.
    struct StatusRecorder final : ValueExchange {
        CompactSettings* settings = nullptr;
        std::vector<std::u16string> panes;
        bool readAll() override { return true; }
        void writeAll() override { panes.push_back(settings->outputText); }
    } pane;
    pane.settings = &settings;
    CompactGeneration run(settings, {pane, dialog, dialog, texts}, catalog::compactCatalog(),
                          random, folder.path() / "Leaders.txt");

    EXPECT_EQ(run.Generate(), RunOutcome::Refused);
    EXPECT_EQ(dialog.warnings, (std::vector<std::u16string>{u"no tag", u"refused"}));

    settings.countryTag = u"GER";
    settings.landCount = 1;
    EXPECT_EQ(run.Generate(), RunOutcome::Completed);
    ASSERT_FALSE(pane.panes.empty());
    // The first recorded text is the land status, which also shows that the refused run before it
    // wrote nothing to the pane.
    EXPECT_EQ(pane.panes.front(), u"writing land leaders");
    EXPECT_EQ(pane.panes.back(), u"done");
}

}  // namespace
}  // namespace kolbrin

namespace kolbrin {
namespace {

// The run places itself once the input passed, and the writer asks the placement's check
// before the replace: a range taken meanwhile keeps the previous file.
TEST_F(RunTest, APlacedRunStartsWhereItWasPlacedAndIsCheckedBeforeTheReplace) {
    settings.landCount = 1;
    writeBytes(leaders(), "previous");
    std::vector<std::optional<leadercore::RunSpan>> asked;
    bool definedMeanwhile = true;
    // Plays the caller that chooses the IDs. It records the span it is asked for, places the run
    // at 600000 and returns a check to be called before the replace. The check reads
    // definedMeanwhile by reference, so changing the flag changes the answer for the second run.
    const leadercore::PlaceRun place =
        [&](std::optional<leadercore::RunSpan> span) -> std::optional<leadercore::PlacedRun> {
        asked.push_back(span);
        return leadercore::PlacedRun{
            600000, [&] {
                return definedMeanwhile ? leadercore::FileFailure{leadercore::FileFailureKind::
                                                                      RefusedBeforeReplace,
                                                                  "600000 taken"}
                                        : leadercore::FileFailure{};
            }};
    };
    for (std::size_t draw = 0; draw < kValuesPerLeader; ++draw) random.push(0);
    // The leader is made and its five values are used up before the check refuses; the outcome is
    // the same as for a failed write. The span asked for counts the one land leader.
    EXPECT_EQ(generation.Generate(kFirstLeaderId, place), RunOutcome::WriteFailed);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(asked[0]);
    EXPECT_EQ(asked[0]->count, 1);
    EXPECT_EQ(fileText(), "previous");
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_NE(utf8(dialog.warnings[0]).find("600000 taken"), std::string::npos);
    EXPECT_EQ(utf8(dialog.warnings[0]).find("系统错误"), std::string::npos);  // not the system's

    definedMeanwhile = false;
    // The first run used up its values before the check stopped it, so the second needs five new
    // ones.
    for (std::size_t draw = 0; draw < kValuesPerLeader; ++draw) random.push(0);
    EXPECT_EQ(generation.Generate(kFirstLeaderId, place), RunOutcome::Completed);
    // rfind with position 0 tests the start of the text. The placed 600000 wins over the
    // kFirstLeaderId passed in.
    EXPECT_EQ(fileText().rfind("600000 = {", 0), 0u);
}

// All three counts 0: nothing to generate, in the pane and one box; the file stays.
TEST_F(RunTest, ARunOfNoLeadersKeepsThePreviousFile) {
    writeBytes(leaders(), "previous");
    // The fixture's tag is valid and the counts are left at their default of 0, so the refusal
    // comes from the counts. It writes the pane and gives one warning, unlike a refused tag, which
    // gives two and leaves the pane alone.
    EXPECT_EQ(generation.Generate(), RunOutcome::Refused);
    EXPECT_EQ(fileText(), "previous");
    EXPECT_EQ(utf8(settings.outputText), "没有要生成的将领。");
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(utf8(dialog.warnings[0]), "没有要生成的将领。");
}

}  // namespace
}  // namespace kolbrin
