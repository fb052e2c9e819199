// Preview and Generate through Kolbrin's window with scripted random values: the refusals
// with their texts, the preview of the first ID, a Generate's file, and a Preview afterwards
// showing the sea range's first ID. The same cases hold on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dialog_fixtures/kolbrin_dialog_fixture.h"
#include "scripted_random.h"

namespace kolbrin {
namespace {

using namespace ids;
namespace user = dialogkit::testing::user;
using Texts = std::vector<std::string>;

// Random values one leader of the compact generator takes.
constexpr std::size_t kDrawsPerLeader = 5;

// Each test pushes the values its leaders will take, five to a leader, before the click that makes
// them. A test that changes its counts must change its pushes too: two land, one air and one sea
// leader need 4 * 5 = 20.
class KolbrinGeneration : public testing::KolbrinDialogTest<StrictScriptedRandom> {
  protected:
    // The file's raw bytes, so the tests see line ends and single-byte letters exactly as written.
    // Pane texts are compared as UTF-8 instead.
    std::string fileText() const { return readBytes(leadersFile()); }
};

// The tag box is left untouched. The first text gives the reason; the second is Preview's closing
// message, which ends in 出错 where Generate's ends in 错误, so the two must not be swapped in an
// expectation.
TEST_F(KolbrinGeneration, PreviewWithoutATagIsRefusedWithBothTexts) {
    user::click(main(), kPreview);
    EXPECT_EQ(warnings(), (Texts{"国家代码不能为空！", "数据格式出错！"}));
    EXPECT_EQ(text(kOutput), "");
}

// XYZ has the form of a tag, so only the known-tag check, switched on by the click on its box, can
// refuse it.
TEST_F(KolbrinGeneration, GenerateWithAnUnknownTagIsRefusedWhenTheTagMustBeKnown) {
    user::retype(main(), kCountryTag, u"XYZ");
    user::click(main(), kRequireKnownTag);
    user::click(main(), kGenerate);
    EXPECT_EQ(warnings(), (Texts{"国家代码不存在！", "数据格式错误！"}));
    EXPECT_FALSE(std::filesystem::exists(leadersFile()));
}

// A negative count is its box's own range warning, with the focus on that box; no first ID
// above the last is made of it.
TEST_F(KolbrinGeneration, NegativeCountsAreRefusedWithTheirBoxsRangeWarning) {
    user::retype(main(), kCountryTag, u"ger");
    user::retype(main(), kAirCount, u"-5");
    user::click(main(), kGenerate);
    EXPECT_EQ(warnings(), (Texts{"请输入一个介于 0 和 409999 之间的整数。", "数据格式错误！"}));
    EXPECT_EQ(main().focusedControl(), kAirCount);
}

// 1000000 is one past the upper limit of 999999. Unlike a bad count, it does not stop the run:
// each click warns twice and the leader still gets picture L1000000.
TEST_F(KolbrinGeneration, AValueOutOfRangeIsReportedAtBothReadsAndStillUsed) {
    user::retype(main(), kCountryTag, u"ger");
    user::retype(main(), kLandCount, u"1");
    user::click(main(), kSamePortrait);
    user::retype(main(), kPictureBase, u"1000000");
    // Typing the value raises no box by itself, so the warnings counted below belong to the
    // clicks.
    ASSERT_TRUE(warnings().empty());
    const std::string outOfRange = "请输入一个介于 0 和 999999 之间的整数。";

    random.pushRepeated(0, kDrawsPerLeader);
    user::click(main(), kPreview);
    EXPECT_EQ(warnings(), Texts(2, outOfRange));
    EXPECT_NE(text(kOutput).find("\tpicture = L1000000\r\n"), std::string::npos);

    // Without this the two warnings of Preview would be counted again with Generate's two.
    kit.prompter.boxes.clear();
    random.pushRepeated(0, kDrawsPerLeader);
    user::click(main(), kGenerate);
    EXPECT_EQ(warnings(), Texts(2, outOfRange));
    EXPECT_NE(fileText().find("\tpicture = L1000000\r\n"), std::string::npos);
}

// No count is typed, and Preview still makes one land leader, which takes one leader's five
// values. The tag typed as "ger" comes out as GER.
TEST_F(KolbrinGeneration, PreviewShowsALandLeaderWithTheFirstId) {
    user::retype(main(), kCountryTag, u"ger");
    user::chooseRow(main(), kStyleList, 2);
    random.pushRepeated(0, kDrawsPerLeader);
    user::click(main(), kPreview);
    EXPECT_TRUE(warnings().empty());
    // The expected text stops at the brace that closes history. The brace that closes the leader
    // itself appears in the written file but not in the pane.
    EXPECT_EQ(text(kOutput),
              "590000 = {\r\n\tname = \"Alexander Müller\"\r\n\tcountry = GER\r\n\ttype = land\r\n"
              "\tskill = 0\r\n\tmax_skill = 1\r\n\tloyalty = 1.00\r\n\tpicture = L590000\r\n"
              "\tadd_trait = old_guard\r\n\thistory = {\r\n\t\t1936.1.1 = { rank = 1 }\r\n\t}\r\n");
}

// The run covers 590000 and 590001 for land, 590002 for air and 590003 for sea. IDs run on across
// the types, while picture numbers start again at L590000 with each type.
TEST_F(KolbrinGeneration, GenerateWritesTheFileAndAPreviewAfterShowsTheSeaRange) {
    user::retype(main(), kCountryTag, u" fra!");
    user::chooseRow(main(), kStyleList, 3);  // French
    user::retype(main(), kLandCount, u"2");
    user::retype(main(), kAirCount, u"1");
    user::retype(main(), kSeaCount, u"1");
    user::retype(main(), kSkillEdit, u"6");
    user::click(main(), kNoOldGuard);
    ASSERT_TRUE(warnings().empty());
    // Land 1: Amédée André; land 2: the last names; air and sea: the first names.
    for (std::uint32_t u : {valueFor(4, 72), valueFor(22, 30), 0u, 0u, 0u}) random.push(u);
    // The second land leader gets the highest value at every draw, which selects the last entries
    // and the top of each range.
    for (std::size_t i = 0; i < kDrawsPerLeader; ++i) random.push(kMaxValue);
    random.pushRepeated(0, 2 * kDrawsPerLeader);
    user::click(main(), kGenerate);
    EXPECT_TRUE(warnings().empty());
    // All 20 scripted values are used up, so a leader that took one draw fewer would show here.
    EXPECT_EQ(random.left(), 0u);

    const std::string file = fileText();
    const auto has = [&](const std::string& piece) {
        return file.find(piece) != std::string::npos;
    };
    // The literal is split after \xE9 because the next letters, d and e, are hex digits and would
    // be read as part of the escape. Finding the piece at position 0 also proves that nothing
    // precedes the first leader.
    EXPECT_EQ(file.find("590000 = {\r\n\tname = \"Am\xE9"
                        "d\xE9"
                        "e Andr\xE9\"\r\n\tcountry = FRA\r\n"
                        "\ttype = land\r\n\tskill = 0\r\n\tmax_skill = 6\r\n\tloyalty = 1.00\r\n"
                        "\tpicture = L590000\r\n\tadd_trait = trickster\r\n"),
              0u);
    // With 6 in the skill box the highest draws give max_skill 9, while the zeros of the first
    // leader give 6. The second land leader also moves on to picture L590001.
    EXPECT_TRUE(
        has("590001 = {\r\n\tname = \"Vincent Martinez\"\r\n\tcountry = FRA\r\n\ttype = land\r\n"
            "\tskill = 5\r\n\tmax_skill = 9\r\n\tloyalty = 1.00\r\n\tpicture = L590001\r\n"
            "\tadd_trait = winter_specialist\r\n"));
    // The click on kNoOldGuard changes the land leaders only: the same zero draws give trickster
    // there and old_guard here and for the sea leader.
    EXPECT_TRUE(
        has("590002 = {\r\n\tname = \"Adrien Martin\"\r\n\tcountry = FRA\r\n\ttype = air\r\n"
            "\tskill = 0\r\n\tmax_skill = 6\r\n\tloyalty = 1.00\r\n\tpicture = L590000\r\n"
            "\tadd_trait = old_guard\r\n"));
    EXPECT_TRUE(
        has("590003 = {\r\n\tname = \"Adrien Martin\"\r\n\tcountry = FRA\r\n\ttype = sea\r\n"
            "\tskill = 0\r\n\tmax_skill = 6\r\n\tloyalty = 1.00\r\n\tpicture = L590000\r\n"
            "\tadd_trait = old_guard\r\n"));
    // The searched ending is seven bytes long, so a distance of 7 from the end means that nothing
    // follows the last leader's closing brace.
    EXPECT_EQ(file.size() - file.rfind("\t}\r\n}\r\n"), 7u);
    EXPECT_FALSE(has("\xC3"));  // no UTF-8 anywhere: é is the single byte E9

    EXPECT_EQ(text(kOutput), "文件生成成功！");
    // The space and the exclamation mark are gone from the box after the run, but its letters stay
    // lower case; only the file has FRA.
    EXPECT_EQ(text(kCountryTag), "fra");
    // The progress bar is left on the range of the last type: 590000 + 2 land + 1 air = 590003,
    // which with one sea leader is also the final position.
    EXPECT_EQ(main().range(kProgress).first, 590003);
    EXPECT_EQ(main().position(kProgress), 590003);

    random.pushRepeated(0, kDrawsPerLeader);
    user::click(main(), kPreview);
    // Searching backwards from position 0 tests for a prefix. The ID is the one left by the run,
    // yet the type is land and the picture is L590000 again.
    EXPECT_EQ(text(kOutput).rfind("590003 = {\r\n", 0), 0u);
    EXPECT_NE(text(kOutput).find("\ttype = land\r\n"), std::string::npos);
    EXPECT_NE(text(kOutput).find("\tpicture = L590000\r\n"), std::string::npos);
}

// Both runs get the same tag, count and draws, so the choice between the two boxes is the only
// difference.
TEST_F(KolbrinGeneration, TheTwoCountBoxesDoNotChangeWhatIsWritten) {
    user::retype(main(), kCountryTag, u"ger");
    user::retype(main(), kLandCount, u"1");
    random.pushRepeated(0, kDrawsPerLeader);
    user::click(main(), kGenerate);
    const std::string withManualCounts = fileText();
    // Two empty texts would be equal too, so the first run must have written something.
    ASSERT_FALSE(withManualCounts.empty());
    user::click(main(), kManualCounts);
    ASSERT_EQ(main().checkState(kByIdRange), 1);
    random.pushRepeated(0, kDrawsPerLeader);
    user::click(main(), kGenerate);
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(fileText(), withManualCounts);
}

// Counts the run must refuse: a count outside the dialog's range (its warning comes from the
// exchange, once), a negative count that a positive one hides in the total, and a total past
// the room. Nothing is written, and the pane no longer claims the earlier run's success.
struct RefusedCountsCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char16_t* land;
    const char16_t* air;
    const char16_t* sea;
    // The warnings expected before Generate's closing format error, which the test appends itself.
    Texts warnings;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const RefusedCountsCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedCounts : public KolbrinGeneration,
                      public ::testing::WithParamInterface<RefusedCountsCase> {};

const std::string kCountRangeWarning = "请输入一个介于 0 和 409999 之间的整数。";

// A successful run comes first, so that there is a file to preserve and a success text to
// withdraw.
TEST_P(RefusedCounts, GenerateWritesNothingAndWithdrawsTheEarlierSuccess) {
    const RefusedCountsCase& c = GetParam();
    user::retype(main(), kCountryTag, u"ger");
    user::retype(main(), kLandCount, u"1");
    random.pushRepeated(0, kDrawsPerLeader);
    user::click(main(), kGenerate);
    ASSERT_EQ(text(kOutput), "文件生成成功！");
    const std::string earlierFile = fileText();

    user::retype(main(), kLandCount, c.land);
    user::retype(main(), kAirCount, c.air);
    user::retype(main(), kSeaCount, c.sea);
    kit.prompter.boxes.clear();
    // No values are scripted for this click, since a refused run has no leader to make.
    user::click(main(), kGenerate);
    Texts expected = c.warnings;
    expected.push_back("数据格式错误！");
    EXPECT_EQ(warnings(), expected);
    EXPECT_EQ(fileText(), earlierFile);
    EXPECT_EQ(text(kOutput), "");
}

// 5 - 2 + 3 = 6 looks like a valid total, so each count must be checked alone. A land count of -1
// would move the air range down to 589999. In the last case each count is within its box's range
// and only the sum, 1229997, is refused.
INSTANTIATE_TEST_SUITE_P(
    Counts, RefusedCounts,
    ::testing::Values(
        RefusedCountsCase{"LandPastTheDialogsRange", u"500000", u"0", u"0", {kCountRangeWarning}},
        RefusedCountsCase{
            "ANegativeCountInAPositiveTotal", u"5", u"-2", u"3", {kCountRangeWarning}},
        RefusedCountsCase{"ANegativeLandBeforeAir", u"-1", u"2", u"0", {kCountRangeWarning}},
        RefusedCountsCase{"ATotalPastTheRoom",
                          u"409999",
                          u"409999",
                          u"409999",
                          {"将领数量超出可以生成的范围！"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each count is allowed alone, but 409999 + 1 = 410000 is too many. The pane was empty before the
// click and stays so.
TEST_F(KolbrinGeneration, PreviewIsRefusedForATotalPastTheRoomAndKeepsThePane) {
    user::retype(main(), kCountryTag, u"ger");
    user::retype(main(), kLandCount, u"409999");
    user::retype(main(), kSeaCount, u"1");
    user::click(main(), kPreview);
    EXPECT_EQ(warnings(), (Texts{"将领数量超出可以生成的范围！", "数据格式出错！"}));
    EXPECT_EQ(text(kOutput), "");
}

// The tag is checked before any leader is made, and the refusal must still clear the pane.
TEST_F(KolbrinGeneration, ARefusedTagAfterARunWithdrawsItsSuccess) {
    user::retype(main(), kCountryTag, u"ger");
    user::retype(main(), kLandCount, u"1");
    random.pushRepeated(0, kDrawsPerLeader);
    user::click(main(), kGenerate);
    ASSERT_EQ(text(kOutput), "文件生成成功！");
    user::retype(main(), kCountryTag, u"");
    user::click(main(), kGenerate);
    EXPECT_EQ(warnings(), (Texts{"国家代码不能为空！", "数据格式错误！"}));
    EXPECT_EQ(text(kOutput), "");
}

TEST_F(KolbrinGeneration, ATagCharacterAboveLatinOneIsRefusedBeforeTheFile) {
    // Known content shows that the refusal comes before the file is opened for writing, which
    // could empty it.
    writeBytes(leadersFile(), "previous");
    user::retype(main(), kCountryTag, u"中华");
    user::retype(main(), kLandCount, u"1");
    user::click(main(), kGenerate);
    // Two characters are outside the encoding, but the single warning names only the first, and no
    // format error follows it.
    EXPECT_EQ(warnings(), Texts{leadercore::toUtf8(
                              u"国家代码含有字符“中”(U+4E2D)，Leaders.txt 所用的 ISO-8859-1 "
                              u"编码无法表示它。未生成任何将领，原文件保持不变。")});
    EXPECT_EQ(fileText(), "previous");
}

}  // namespace
}  // namespace kolbrin
