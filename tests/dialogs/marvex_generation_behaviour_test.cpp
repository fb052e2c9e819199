// Generate and Preview from Marvex's main dialog, through the neutral input calls: the
// pane, the boxes and the country page in their order on the Qt and the Win32 backend.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "marvex_dialog_fixture.h"
#include "text_lines.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using Texts = std::vector<std::u16string>;

constexpr int kCountryPage = 2;

class Generation : public MarvexDialog {
  protected:
    // Leaves the country page in front, so a case that needs another tab has to choose it
    // afterwards.
    void setTag(std::u16string_view tag, bool custom) {
        user::chooseTab(main(), ids::kTabs, kCountryPage);
        user::retype(page(kCountryPage), ids::kCountryTag, tag);
        // A click flips the box, so it is clicked only when its state differs from the wanted one:
        // ticked with custom false gives one click, ticked with custom true none.
        if ((page(kCountryPage).checkState(ids::kAllowCustomCountry) == 1) != custom)
            user::click(page(kCountryPage), ids::kAllowCustomCountry);
    }
    // Only fills the boxes; the members take the counts when a later command saves.
    void typeCounts(std::u16string_view land, std::u16string_view air, std::u16string_view sea) {
        user::retype(main(), ids::kLandCount, land);
        user::retype(main(), ids::kAirCount, air);
        user::retype(main(), ids::kSeaCount, sea);
    }
};

// One land, two air and one sea leader take 590000, then 590001 and 590002, then 590003. The
// blanks around the sea count are accepted, and the tag typed as ger is written as GER.
TEST_F(Generation, GenerateWritesTheTypedCountsWithConsecutiveIds) {
    setTag(u"ger", false);
    typeCounts(u"1", u"2", u" 1 ");
    user::click(main(), ids::kGenerate);
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    EXPECT_FALSE(main().isShown(ids::kProgress));
    const std::string leaders = readBytes(leadersFile());
    EXPECT_EQ(
        linesStartingWith(leaders, "5"),
        (std::vector<std::string>{"590000 = {\r", "590001 = {\r", "590002 = {\r", "590003 = {\r"}));
    EXPECT_EQ(linesStartingWith(leaders, "\ttype"),
              (std::vector<std::string>{"\ttype = land\r", "\ttype = air\r", "\ttype = air\r",
                                        "\ttype = sea\r"}));
    EXPECT_EQ(linesStartingWith(leaders, "\tcountry").front(), "\tcountry = GER\r");
    EXPECT_EQ(dialog.settings().firstId, 590003);  // the sea range's first ID
}

// A negative count is refused by its box: the box's own range warning, naming 0 and the
// most a run holds, the focus on that box, nothing written and no other words.
TEST_F(Generation, ANegativeCountIsItsBoxsRangeWarning) {
    // In the second row the total is 5 - 2 + 3 = 6, so the single box is refused, not the sum.
    // Unlike letters in a box, which warn and let the run go on, this stops it.
    const struct {
        int box;
        std::u16string_view land, air, sea;
    } rows[] = {{ids::kLandCount, u"-5", u"0", u"0"}, {ids::kAirCount, u"5", u"-2", u"3"}};
    setTag(u"ger", false);
    for (const auto& row : rows) {
        typeCounts(row.land, row.air, row.sea);
        // The prompter keeps its boxes from one row to the next, so they are cleared for the size
        // check to count this row's alone.
        fakes.prompter.boxes.clear();
        user::click(main(), ids::kGenerate);
        ASSERT_EQ(fakes.prompter.boxes.size(), 1u);
        EXPECT_EQ(fakes.prompter.boxes[0].text, u"请输入一个介于 0 和 409999 之间的整数。");
        EXPECT_EQ(main().focusedControl(), row.box);
        EXPECT_FALSE(std::filesystem::exists(leadersFile()));
    }
}

TEST_F(Generation, PreviewShowsOneLandLeaderWithIdZero) {
    setTag(u"USA", false);
    user::click(main(), ids::kPreview);
    const std::u16string pane = main().text(ids::kOutput);
    EXPECT_EQ(pane.rfind(u"0 = {\r\n", 0), 0u);
    EXPECT_NE(pane.find(u"\ttype = land\r\n"), std::u16string::npos);
    EXPECT_FALSE(std::filesystem::exists(leadersFile()));
}

struct RefusalCase {
    const char* name;
    const char16_t* tag;
    bool custom;
    bool byIdRange;
    const char16_t* message;
    // True for the refusals about the tag, which bring up the page where it is typed; otherwise
    // the tab in front stays.
    bool countryPageToFront;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusals : public Generation, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, ReportAndWriteNothing) {
    const RefusalCase& c = GetParam();
    setTag(c.tag, c.custom);
    // setTag left the country page in front; from tab 0 a jump to it can be seen.
    user::chooseTab(main(), ids::kTabs, 0);
    typeCounts(u"3", u"0", u"0");
    // The manual box starts ticked, so one click switches to by-ID mode.
    if (c.byIdRange) user::click(main(), ids::kManualCounts);
    user::click(main(), ids::kGenerate);
    EXPECT_EQ(fakes.prompter.texts(), Texts{c.message});
    EXPECT_EQ(main().text(ids::kOutput), c.message);    // the pane keeps validation's message
    EXPECT_EQ(dialog.outputText(), u"数据格式错误！");  // set later, without a load
    EXPECT_EQ(main().currentIndex(ids::kTabs), c.countryPageToFront ? kCountryPage : 0);
    EXPECT_EQ(page(kCountryPage).isWindowShown(), c.countryPageToFront);
    EXPECT_FALSE(std::filesystem::exists(leadersFile()));
}

// The empty tag is refused even with custom countries allowed. A blank before GER is not trimmed,
// unlike the blanks around a count. The by-ID row has a known tag and a count of 3, so its refusal
// comes from the mode alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusals,
    ::testing::Values(RefusalCase{"EmptyTag", u"", true, false, u"国家代码不能为空！", true},
                      RefusalCase{"UnknownTag", u"XYZ", false, false, u"国家代码不存在！", true},
                      RefusalCase{"BlankBeforeAKnownTag", u" GER", false, false,
                                  u"国家代码不存在！", true},
                      RefusalCase{"ByIdRange", u"GER", false, true, u"请输入将领数量！", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The sea range starts at 590000 + 100000 + 105000 = 795000 even with no sea leaders. A Preview
// from there adds the total of 205000 and reaches 1000000, which is refused, although it would
// show only one leader.
TEST_F(Generation, PreviewAfterGenerateStartsFromTheSeaRangesFirstId) {
    setTag(u"SOV", false);
    typeCounts(u"100000", u"105000", u"0");
    user::click(main(), ids::kPreview);
    EXPECT_EQ(main().text(ids::kOutput).rfind(u"0 = {", 0), 0u);  // 795000 passes from 590000
    user::click(main(), ids::kGenerate);
    ASSERT_EQ(main().text(ids::kOutput), u"文件生成成功！");
    EXPECT_EQ(dialog.settings().firstId, 795000);
    user::click(main(), ids::kPreview);
    EXPECT_EQ(main().text(ids::kOutput), u"将领数量超出可以生成的范围！");
    // This refusal appears in the pane alone, without a message box.
    EXPECT_TRUE(fakes.prompter.boxes.empty());
    user::click(main(), ids::kGenerate);  // a Generate starts at 590000 again
    EXPECT_EQ(main().text(ids::kOutput), u"文件生成成功！");
}

}  // namespace
}  // namespace marvex::testing
