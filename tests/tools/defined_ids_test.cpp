/*
 * Checks modids::scanDefinedIds against a table of small file texts. Each ScanCase row becomes one
 * test: its bytes are scanned, and either the ids with their lines or the error's line and fault
 * are compared. The rows cover layout, comments, quotes, number limits, text encodings and
 * unbalanced files, so a new rule of the scanner is pinned down by adding a row rather than a test
 * body.
 */
#include "mods/defined_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Ids = std::vector<std::pair<std::int64_t, int>>;  // ID and line

struct ScanCase {
    // Also the suffix of the generated test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::string bytes;
    // Compared as a vector, so the order of the ids counts as well as their lines.
    Ids ids;
    // Lines count from 1, which leaves 0 free to mean that no error is expected.
    int errorLine = 0;                                              // 0: the file parses
    modids::ScanFault fault = modids::ScanFault::BlockNeverClosed;  // when it does not
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ScanCase. A failure then shows the case's name instead of a dump of its bytes.
void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class ScanDefinedIds : public ::testing::TestWithParam<ScanCase> {};

// When an error is expected the ids are not compared, so such rows leave them empty even where a
// whole entry, like "1 = { }", precedes the fault.
TEST_P(ScanDefinedIds, FindsTopLevelIdsOnly) {
    const ScanCase& c = GetParam();
    const modids::DefinedIds found = modids::scanDefinedIds(c.bytes);
    Ids ids;
    for (const modids::DefinedId& id : found.ids) ids.emplace_back(id.id, id.line);
    if (c.errorLine == 0) {
        EXPECT_FALSE(found.error) << found.error->line;
        EXPECT_EQ(ids, c.ids);
    } else {
        // ASSERT rather than EXPECT: the next lines dereference the error, so the test has to stop
        // here when there is none.
        ASSERT_TRUE(found.error);
        EXPECT_EQ(found.error->line, c.errorLine);
        EXPECT_EQ(found.error->fault, c.fault);
    }
}

const std::string kEntry =
    "590000 = {\r\n\tname = \"Hans Weber\"\r\n\tcountry = GER\r\n\thistory = {\r\n"
    "\t\t1936.1.1 = { rank = 3 }\r\n\t}\r\n}\r\n";

INSTANTIATE_TEST_SUITE_P(
    Files, ScanDefinedIds,
    ::testing::Values(
        ScanCase{"Empty", "", {}}, ScanCase{"OneEntryCrlf", kEntry, {{590000, 1}}},
        ScanCase{"TwoEntriesLf", "1 = {\n}\n2 = { a = b }\n", {{1, 1}, {2, 3}}},
        ScanCase{"NoBlanks", "7={x=1}8={}", {{7, 1}, {8, 1}}},
        ScanCase{"KeyAndBlockOnLaterLines", "\n42\n=\n{\n}\n", {{42, 2}}},
        ScanCase{"NestedNumericKeysAreNotIds",
                 "10 = {\n\t20 = { 30 = { } }\n\t1936.1.1 = { rank = 1 }\n}\n",
                 {{10, 1}}},
        ScanCase{"CommentedOutEntries", "# 11 = {\n12 = { # 13 = {\n}\n#}\n", {{12, 2}}},
        ScanCase{"CommentAtEndWithoutLineEnd", "5 = { }\n# the end", {{5, 1}}},
        ScanCase{"BracesInsideQuotesDoNotCount",
                 "1 = { name = \"a } b {\" }\n2 = { }\n",
                 {{1, 1}, {2, 2}}},
        ScanCase{"HashInsideQuotesIsNoComment",
                 "1 = { name = \"No. #1\" }\n2 = { }\n",
                 {{1, 1}, {2, 2}}},
        ScanCase{"QuotedNameSpanningLines", "1 = { name = \"a\nb\" }\n2 = { }\n", {{1, 1}, {2, 3}}},
        ScanCase{"NumericKeyWithPlainValueIsNoId", "3 = 4\n5 = \"x\"\n6 = { }\n", {{6, 3}}},
        ScanCase{"NamedKeysAreNoIds", "a1 = { }\n1a = { }\n1.5 = { }\n-4 = { }\n", {}},
        ScanCase{"LeadingZeros", "0590000 = { }\n", {{590000, 1}}},
        ScanCase{"Utf8MarkBeforeFirstId",
                 "\xEF\xBB\xBF"
                 "9 = { }\n",
                 {{9, 1}}},
        ScanCase{"ZeroPaddedBeyondTheLongestId", "0000000000000000590000 = { }\n", {{590000, 1}}},
        // Every key that fits the value is listed, the largest one too; one past it is none.
        ScanCase{"NineteenSignificantDigits",
                 "1000000000000000000 = { }\n2 = { }\n",
                 {{1000000000000000000, 1}, {2, 2}}},
        ScanCase{"TheLargestKey", "9223372036854775807 = { }\n", {{9223372036854775807, 1}}},
        ScanCase{"PastTheLargestKeyIsNoId", "9223372036854775808 = { }\n2 = { }\n", {{2, 2}}},
        ScanCase{"TwentyDigitsAreNoId", "10000000000000000000 = { }\n2 = { }\n", {{2, 2}}},
        // The game pairs no bytes: the second byte of GBK 縸 (0xBF 0x7D) closes a block, as
        // does a brace after the last byte of a UTF-8 or a lone Windows-1252 letter.
        ScanCase{"GbkTrailByteIsABrace", "1 = { a = \xBF\x7D\n2 = { }\n", {{1, 1}, {2, 2}}},
        ScanCase{"Windows1252LetterBeforeABrace",
                 "730000 = { name = Andr\xE9}\n730001 = { }\n",
                 {{730000, 1}, {730001, 2}}},
        ScanCase{
            "Utf8LetterBeforeABrace", "1 = { name = Andr\xC3\xA9}\n2 = {}\n", {{1, 1}, {2, 2}}},
        ScanCase{
            "LeadByteBeforeAnOpeningBrace", "1 = { a = b\x81{ } }\n2 = { }\n", {{1, 1}, {2, 2}}},
        ScanCase{"QuotedGbkTextEndsAtTheNextQuote",
                 "1 = { name = \"\xD5\xC5\xC8\xFD\" }\n2 = { }\n",
                 {{1, 1}, {2, 2}}},
        ScanCase{"Windows1252Names", "1 = { name = \"Andr\xE9 Lef\xE8vre\" }\n", {{1, 1}}},
        ScanCase{"StrayClosingBrace",
                 "1 = { }\n}\n2 = { }\n",
                 {},
                 2,
                 modids::ScanFault::StrayClosingBrace},
        ScanCase{"BlockNeverClosed",
                 "1 = { }\n2 = {\n\ta = b\n",
                 {},
                 2,
                 modids::ScanFault::BlockNeverClosed},
        ScanCase{"QuoteNeverClosed",
                 "1 = { }\n2 = { name = \"Hans\n}\n",
                 {},
                 2,
                 modids::ScanFault::QuoteNeverClosed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
