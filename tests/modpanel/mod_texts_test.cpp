// The English table of the mod controls beside the Chinese one: every template takes the
// same values and no Chinese word is left in it; the seed's refusal names its highest value.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chinese_text.h"
#include "modpanel/mod_texts.h"
#include "records/utf.h"
#include "template_slots.h"

namespace {

using namespace modpanel::text;
using leadercore::Language;

// Both tables go through this one list, so an index means the same text in either language. A
// field of ModTexts left out here escapes the two cases that loop over it.
std::vector<std::u16string_view> everyText(const ModTexts& t) {
    return {
        t.folderChooserTitle, t.nothingWritten, t.seedRefusal,  t.readFailure, t.idTaken,
        t.noFreeRange,        t.rangeMoved,     t.rangeAsAsked, t.duplicate,   t.duplicatesSummary};
}

TEST(ModTexts, EveryEnglishTemplateTakesTheValuesOfTheChineseOne) {
    const auto chinese = everyText(modTexts(Language::Chinese));
    const auto english = everyText(modTexts(Language::English));
    ASSERT_EQ(english.size(), chinese.size());
    for (std::size_t i = 0; i < chinese.size(); ++i) {
        // Checked apart from the value names: an empty English text would otherwise match a
        // Chinese one that takes no values.
        EXPECT_FALSE(english[i].empty()) << i;
        EXPECT_EQ(valueNames(english[i]), valueNames(chinese[i])) << leadercore::toUtf8(english[i]);
    }
}

TEST(ModTexts, TheEnglishHoldsNoChineseWord) {
    for (const std::u16string_view text : everyText(modTexts(Language::English))) {
        EXPECT_FALSE(holdsChinese(text)) << leadercore::toUtf8(text);
    }
}

TEST(ModTexts, ARefusalsValuesAreFilledInEitherLanguage) {
    EXPECT_EQ(seedRefusal(modTexts(Language::English)),
              u"The seed must be empty or a whole number from 0 to 18446744073709551615.");
    // The arguments are first ID, count and last ID: 2147483000 to 2147483647 is 648 IDs, too few
    // for 1000. English names the count first and Chinese names it last, so the pair shows each
    // value reaching its own place whatever the word order.
    EXPECT_EQ(noFreeRange(modTexts(Language::English), 2147483000, 1000, 2147483647),
              u"No free range of 1000 IDs from 2147483000 to 2147483647!\r\nNothing was written.");
    EXPECT_EQ(noFreeRange(modTexts(Language::Chinese), 2147483000, 1000, 2147483647),
              u"从 2147483000 到 2147483647 没有 1000 个连续的空闲ID！\r\n未写入任何文件。");
}

}  // namespace
