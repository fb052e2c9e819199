// The window texts as a table: every template filled with its values, and every kind of
// failed write worded, so that a language table that misses one shows here.
#include <gtest/gtest.h>

#include <filesystem>

#include "files/path_text.h"
#include "records/utf.h"
#include "runs/generation_request.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"

using namespace runview;
using leadercore::FileFailure;
using leadercore::FileFailureKind;

TEST(RunTexts, TemplatesTakeTheirValuesByNameInAnyOrder) {
    EXPECT_EQ(fillText(u"{b} then {a}", {{u"a", u"1"}, {u"b", u"2"}}), u"2 then 1");
    // A brace that names no value stays as it is, and a value is never read as a template.
    EXPECT_EQ(fillText(u"{a}{c}{", {{u"a", u"{c}"}}), u"{c}{c}{");
    EXPECT_EQ(fillText(u"", {{u"a", u"1"}}), u"");
}

TEST(RunTexts, EveryKindOfFailedWriteHasItsReason) {
    const RunTexts& texts = chineseRunTexts();
    for (int kind = static_cast<int>(FileFailureKind::EmptyName);
         kind <= static_cast<int>(FileFailureKind::Other); ++kind) {
        const FileFailure failure{static_cast<FileFailureKind>(kind), "errno 5"};
        EXPECT_FALSE(fileFailureReason(texts, failure).empty()) << kind;
    }
    EXPECT_EQ(fileFailureReason(texts, {FileFailureKind::Other, "errno 5"}), u"系统错误：errno 5");
    // The run's own refusal is no system error: its words stand alone.
    EXPECT_EQ(fileFailureReason(texts, {FileFailureKind::RefusedBeforeReplace, "590001 已定义"}),
              u"590001 已定义");
    EXPECT_EQ(fileFailureReason(texts, {}), u"");
}

// A file named without its folder (Leaders.txt in the working folder) is reported with
// its whole path, so the user knows which folder to look in.
TEST(RunTexts, ReportsNameTheWholePathOfTheirFile) {
    const RunTexts& texts = chineseRunTexts();
    const std::string whole =
        leadercore::toUtf8(leadercore::pathText16(std::filesystem::absolute("mods/ENG.txt")));
    EXPECT_EQ(
        leadercore::toUtf8(writeFailedText(texts, "mods/ENG.txt", {FileFailureKind::DiskFull, ""})),
        "写入 ENG.txt 失败，原文件保持不变。\r\n文件：" + whole + "\r\n原因：磁盘空间不足。");
    EXPECT_EQ(leadercore::toUtf8(unrepresentableLeaderText(
                  texts, 590001, U'Ж', leadercore::CodePage::Windows1252, "mods/ENG.txt")),
              "将领 590001 含有字符“Ж”(U+0416)，代码页 Windows-1252 无法表示。ENG.txt "
              "未写入，原文件保持不变。\r\n文件：" +
                  whole);
}

TEST(RunTexts, EachTypeHasItsStatus) {
    const RunTexts& texts = chineseRunTexts();
    EXPECT_EQ(statusText(texts, leadercore::kLand), u"正在生成陆军将领...");
    EXPECT_EQ(statusText(texts, leadercore::kAir), u"正在生成空军将领...");
    EXPECT_EQ(statusText(texts, leadercore::kSea), u"正在生成海陆军将领...");
}

TEST(RunTexts, ACharacterIsNamedWithItsCodePoint) {
    const RunTexts& texts = chineseRunTexts();
    EXPECT_EQ(describeCharacter(texts, U'\U0001F600'), u"“\U0001F600”(U+1F600)");
    // A surrogate without its partner is named as the unit it is.
    EXPECT_EQ(describeCharacter(texts, 0xD83D), u"“\xD83D”(U+D83D)");
    EXPECT_EQ(describeCharacter(texts, U'王'), u"“王”(U+738B)");
}
