/*
 * Repeats the main generation cases through the real window: tags and counts are typed into
 * controls, buttons are clicked, and the results are read from the pane, the warning boxes and
 * Leaders.txt. The fixture's helpers bring the controls to a known state before each run. Refusals
 * run as one parameterized test, which also checks which page is in front afterwards. The last
 * test follows the first ID from one run to the next.
 */
#include <ostream>

#include "text_lines.h"
#include "window_fixture.h"

namespace marvex::testing {
namespace {

using Texts = std::vector<std::u16string>;

class Generation : public MarvexWindow {
  protected:
    void setTag(const QString& tag, bool custom) {
        choosePage(2);
        retype(pageWidget(2, ids::kCountryTag), tag);
        // The button toggles, so it is clicked only when its state differs from the wanted one;
        // the result is then the same whatever the box held before.
        if ((page(2).checkState(ids::kAllowCustomCountry) == 1) != custom) {
            input::clickButton(pageWidget(2, ids::kAllowCustomCountry));
        }
    }
    void typeCounts(const QString& land, const QString& air, const QString& sea) {
        retypeCount(ids::kLandCount, land);
        retypeCount(ids::kAirCount, air);
        retypeCount(ids::kSeaCount, sea);
    }
};

TEST_F(Generation, GenerateWritesTheTypedCountsWithConsecutiveIds) {
    setTag(QStringLiteral("ger"), false);
    // The sea count is typed with a blank on each side and must still be read as 1.
    typeCounts(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral(" 1 "));
    click(ids::kGenerate);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    EXPECT_FALSE(main().isShown(ids::kProgress));
    const std::string leaders = readBytes(leadersFile());
    // IDs run on over the types: land has 590000, air 590001 and 590002, sea 590003. The lines
    // keep their carriage return, so the comparison also covers the CR LF line ends.
    EXPECT_EQ(
        linesStartingWith(leaders, "5"),
        (std::vector<std::string>{"590000 = {\r", "590001 = {\r", "590002 = {\r", "590003 = {\r"}));
    EXPECT_EQ(linesStartingWith(leaders, "\ttype"),
              (std::vector<std::string>{"\ttype = land\r", "\ttype = air\r", "\ttype = air\r",
                                        "\ttype = sea\r"}));
    EXPECT_EQ(linesStartingWith(leaders, "\tcountry").front(), "\tcountry = GER\r");
    EXPECT_EQ(dialog.settings().firstId, 590003);  // the sea range's first ID
}

TEST_F(Generation, PreviewShowsOneLandLeaderWithIdZero) {
    setTag(QStringLiteral("USA"), false);
    click(ids::kPreview);
    const std::u16string pane = main().text(ids::kOutput);
    EXPECT_EQ(pane.rfind(u"0 = {\r\n", 0), 0u);
    EXPECT_NE(pane.find(u"\ttype = land\r\n"), std::u16string::npos);
    // Preview fills the pane only; no file may appear in a folder that had none.
    EXPECT_FALSE(std::filesystem::exists(leadersFile()));
}

struct RefusalCase {
    const char* name;
    const char16_t* tag;
    bool custom;
    bool byIdRange;
    const char16_t* message;
    bool countryPageToFront;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusals : public Generation, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, ReportAndWriteNothing) {
    const RefusalCase& c = GetParam();
    setTag(QString::fromUtf16(c.tag), c.custom);
    // setTag() leaves the country page in front. Going back to page 0 means that finding page 2 at
    // the end proves the refusal brought it forward.
    choosePage(0);
    typeCounts(QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("0"));
    // Turning the manual counts box over switches the run to an ID range, which is refused with a
    // request for counts.
    if (c.byIdRange) input::clickButton(widget(ids::kManualCounts));
    click(ids::kGenerate);
    EXPECT_EQ(fakes.prompter.texts(), Texts{c.message});
    // The box and the pane show the same message, while outputText() below already holds the later
    // text that was never loaded.
    EXPECT_EQ(main().text(ids::kOutput), c.message);    // the pane keeps validation's message
    EXPECT_EQ(dialog.outputText(), u"数据格式错误！");  // set later, without a load
    EXPECT_EQ(main().currentIndex(ids::kTabs), c.countryPageToFront ? 2 : 0);
    EXPECT_EQ(page(2).isWindowShown(), c.countryPageToFront);
    EXPECT_FALSE(std::filesystem::exists(leadersFile()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(RefusalCase{"EmptyTag", u"", true, false, u"国家代码不能为空！", true},
                      RefusalCase{"UnknownTag", u"XYZ", false, false, u"国家代码不存在！", true},
                      RefusalCase{"BlankBeforeAKnownTag", u" GER", false, false,
                                  u"国家代码不存在！", true},
                      RefusalCase{"ByIdRange", u"GER", false, true, u"请输入将领数量！", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Generation, PreviewAfterGenerateStartsFromTheSeaRangesFirstId) {
    setTag(QStringLiteral("SOV"), false);
    // 100000 + 105000 leaders move the sea range's first ID to 590000 + 205000 = 795000, although
    // that range is empty.
    typeCounts(QStringLiteral("100000"), QStringLiteral("105000"), QStringLiteral("0"));
    click(ids::kPreview);
    EXPECT_EQ(main().text(ids::kOutput).rfind(u"0 = {", 0), 0u);  // 795000 passes from 590000
    click(ids::kGenerate);
    ASSERT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    EXPECT_EQ(dialog.settings().firstId, 795000);
    click(ids::kPreview);
    // Another 205000 leaders from 795000 would end at 999999, one past the highest ID that passes.
    EXPECT_EQ(main().text(ids::kOutput), u"将领数量超出可以生成的范围！");
    // This refusal appears in the pane alone, without a warning box.
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    click(ids::kGenerate);  // a Generate starts at 590000 again
    EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
}

}  // namespace
}  // namespace marvex::testing
