// Preview and Generate through the real window: the refusals with their texts, the preview
// of ID firstId, a Generate's file, and a Preview afterwards showing the sea range's first ID.
#include <QPushButton>

#include "run_texts.h"
#include "window_test_support.h"

namespace kolbrin {
namespace {

namespace input = dialogkit::testing;
using namespace ids;
using testing::kMaxValue;
using testing::utf8;
using testing::valueFor;

// Runs Preview and Generate by typing into the real window's controls and clicking its buttons,
// then checks the warnings, the pane, the progress bar and Leaders.txt in the fixture's folder.
// Input thus passes through the dialog's reading and range checks before it reaches the
// generation. Random values must be queued before the click that draws them, five for a leader,
// and the recorded warnings add up until a test clears them. The pane is compared as UTF-8, the
// file as single bytes.
class WindowGenerationTest : public testing::WindowTest {
  protected:
    std::string fileText() { return testing::readBytes(folder.path() / "Leaders.txt"); }
};

TEST_F(WindowGenerationTest, PreviewWithoutATagIsRefusedWithBothTexts) {
    click(kPreview);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"国家代码不能为空！", "数据格式出错！"}));
    EXPECT_EQ(outputText(), "");
}

// XYZ is refused just because the box is ticked, and no file comes into being.
TEST_F(WindowGenerationTest, GenerateWithAnUnknownTagIsRefusedWhenTheTagMustBeKnown) {
    typeInto(kCountryTag, "XYZ");
    click(kRequireKnownTag);
    click(kGenerate);
    EXPECT_EQ(warnings(), (std::vector<std::string>{"国家代码不存在！", "数据格式错误！"}));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Leaders.txt"));
}

// The range warning comes from reading the field and does not end the command. The -5 is kept, and
// the generation's own check of the ID range then refuses it, followed by the general refusal.
TEST_F(WindowGenerationTest, NegativeCountsAreRefusedAfterTheirRangeWarning) {
    typeInto(kCountryTag, "ger");
    typeInto(kLandCount, "-5");
    click(kGenerate);
    const std::vector<std::string> w = warnings();
    ASSERT_EQ(w.size(), 3u);
    EXPECT_EQ(w[0], "请输入一个介于 0 和 409999 之间的整数。");
    EXPECT_EQ(w[1], "起始ID大于终止ID！");
    EXPECT_EQ(w[2], "数据格式错误！");
}

// The base is one above the highest value allowed, 999999. It is warned about, yet still ends up
// in the preview and in the file.
TEST_F(WindowGenerationTest, AValueOutOfRangeIsReportedAtBothReadsAndStillUsed) {
    typeInto(kCountryTag, "ger");
    typeInto(kLandCount, "1");
    click(kSamePortrait);
    typeInto(kPictureBase, "1000000");
    // Typing alone gives no warning; the range is checked when a command reads the fields.
    ASSERT_TRUE(warnings().empty());
    const std::string outOfRange = "请输入一个介于 0 和 999999 之间的整数。";

    random.pushRepeated(0, 5);
    click(kPreview);
    // Two warnings, because a Preview reads the fields twice: once for its check and once after
    // its write.
    EXPECT_EQ(warnings(), (std::vector<std::string>(2, outOfRange)));
    EXPECT_NE(outputText().find("\tpicture = L1000000\r\n"), std::string::npos);

    // Emptied so that Generate's own two warnings are counted from zero.
    kit.prompter.boxes.clear();
    random.pushRepeated(0, 5);
    click(kGenerate);
    EXPECT_EQ(warnings(), (std::vector<std::string>(2, outOfRange)));
    EXPECT_NE(fileText().find("\tpicture = L1000000\r\n"), std::string::npos);
}

TEST_F(WindowGenerationTest, PreviewShowsALandLeaderWithIdFirstId) {
    typeInto(kCountryTag, "ger");
    // Row 2 of the list is name style 2, the one that gives Alexander Müller for two draws of 0.
    input::chooseRow(list(kStyleList), 2);
    input::settle();
    random.pushRepeated(0, 5);
    click(kPreview);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(outputText(),
              "590000 = {\r\n\tname = \"Alexander Müller\"\r\n\tcountry = GER\r\n\ttype = land\r\n"
              "\tskill = 0\r\n\tmax_skill = 1\r\n\tloyalty = 1.00\r\n\tpicture = L590000\r\n"
              "\tadd_trait = old_guard\r\n\thistory = {\r\n\t\t1936.1.1 = { rank = 1 }\r\n\t}\r\n");
}

// Four leaders take 20 values: 5 for the first land leader, 5 for the second, and 10 for air and
// sea together.
TEST_F(WindowGenerationTest, GenerateWritesTheFileAndAPreviewAfterShowsTheSeaRange) {
    typeInto(kCountryTag, " fra!");
    input::chooseRow(list(kStyleList), 3);  // French
    input::settle();
    typeInto(kLandCount, "2");
    typeInto(kAirCount, "1");
    typeInto(kSeaCount, "1");
    typeInto(kSkillEdit, "6");
    // Changes the land traits alone: a draw of 0 gives trickster there, while air and sea still
    // get old_guard.
    click(kNoOldGuard);
    ASSERT_TRUE(warnings().empty());
    // Land 1: Amédée André; land 2: the last names; air and sea: the first names.
    for (std::uint32_t u : {valueFor(4, 72), valueFor(22, 30), 0u, 0u, 0u}) random.push(u);
    // The highest values give the second land leader the last names and the last trait, and lift
    // skill and max_skill to 5 and 9 at level 6.
    for (int i = 0; i < 5; ++i) random.push(kMaxValue);
    random.pushRepeated(0, 10);
    click(kGenerate);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(random.left(), 0u);

    const std::string text = fileText();
    const auto has = [&](const std::string& piece) {
        return text.find(piece) != std::string::npos;
    };
    EXPECT_EQ(text.find("590000 = {\r\n\tname = \"Am\xE9"
                        "d\xE9"
                        "e Andr\xE9\"\r\n\tcountry = FRA\r\n"
                        "\ttype = land\r\n\tskill = 0\r\n\tmax_skill = 6\r\n\tloyalty = 1.00\r\n"
                        "\tpicture = L590000\r\n\tadd_trait = trickster\r\n"),
              0u);
    EXPECT_TRUE(
        has("590001 = {\r\n\tname = \"Vincent Martinez\"\r\n\tcountry = FRA\r\n\ttype = land\r\n"
            "\tskill = 5\r\n\tmax_skill = 9\r\n\tloyalty = 1.00\r\n\tpicture = L590001\r\n"
            "\tadd_trait = winter_specialist\r\n"));
    EXPECT_TRUE(
        has("590002 = {\r\n\tname = \"Adrien Martin\"\r\n\tcountry = FRA\r\n\ttype = air\r\n"
            "\tskill = 0\r\n\tmax_skill = 6\r\n\tloyalty = 1.00\r\n\tpicture = L590000\r\n"
            "\tadd_trait = old_guard\r\n"));
    EXPECT_TRUE(
        has("590003 = {\r\n\tname = \"Adrien Martin\"\r\n\tcountry = FRA\r\n\ttype = sea\r\n"
            "\tskill = 0\r\n\tmax_skill = 6\r\n\tloyalty = 1.00\r\n\tpicture = L590000\r\n"
            "\tadd_trait = old_guard\r\n"));
    // The searched ending is 7 bytes long, so finding it 7 bytes before the end shows that the
    // file closes with a complete entry.
    EXPECT_EQ(text.size() - text.rfind("\t}\r\n}\r\n"), 7u);
    EXPECT_FALSE(has("\xC3"));  // no UTF-8 anywhere: é is the single byte E9

    EXPECT_EQ(outputText(), "文件生成成功！");
    // The trimmed tag is written back into the field in the case typed, while the file has FRA.
    EXPECT_EQ(edit(kCountryTag)->text().toStdString(), "fra");
    // The bar still has the sea range, which is the single ID 590003.
    EXPECT_EQ(progress()->minimum(), 590003);
    EXPECT_EQ(progress()->value(), 590003);

    random.pushRepeated(0, 5);
    click(kPreview);
    // A search from the back limited to position 0 tests whether the text starts with this ID. The
    // preview takes it from the sea range, yet its type is land and its picture starts at 590000
    // again.
    EXPECT_EQ(outputText().rfind("590003 = {\r\n", 0), 0u);
    EXPECT_NE(outputText().find("\ttype = land\r\n"), std::string::npos);
    EXPECT_NE(outputText().find("\tpicture = L590000\r\n"), std::string::npos);
}

TEST_F(WindowGenerationTest, TheTwoCountBoxesDoNotChangeWhatIsWritten) {
    typeInto(kCountryTag, "ger");
    typeInto(kLandCount, "1");
    random.pushRepeated(0, 5);
    click(kGenerate);
    const std::string withManualCounts = fileText();
    ASSERT_FALSE(withManualCounts.empty());
    click(kManualCounts);
    // Clicking one box must have switched to the other; otherwise the second run would repeat the
    // first and prove nothing.
    ASSERT_TRUE(button(kByIdRange)->isChecked());
    // The same values as before, so a difference between the files could come just from the boxes.
    random.pushRepeated(0, 5);
    click(kGenerate);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(fileText(), withManualCounts);
}

// The warning names 中, the first of the two characters, and is the only one shown; the old file
// keeps its bytes.
TEST_F(WindowGenerationTest, ATagCharacterAboveLatinOneIsRefusedBeforeTheFile) {
    testing::writeBytes(folder.path() / "Leaders.txt", "previous");
    typeInto(kCountryTag, QString::fromUtf8("中华"));
    typeInto(kLandCount, "1");
    click(kGenerate);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0],
              utf8(leadercore::unrepresentableTagText(u'中', leadercore::CodePage::Latin1)));
    EXPECT_EQ(fileText(), "previous");
}

}  // namespace
}  // namespace kolbrin
