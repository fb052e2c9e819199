// The English table beside the Chinese one: every template takes the same values, every
// kind of failed write has its reason, and no Chinese word is left in it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "records/utf.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"
#include "template_slots.h"

namespace {

using namespace runview;
using leadercore::FileFailureKind;

std::vector<std::u16string_view> everyText(const RunTexts& t) {
    std::vector<std::u16string_view> texts{
        t.characterShown,
        t.statusLand,
        t.statusAir,
        t.statusSea,
        t.statusDone,
        t.fileLine,
        t.reasonLine,
        t.writeFailed,
        t.unrepresentableLeader,
        t.tagWritesScript,
        t.unrepresentableTag,
        t.nothingToGenerate,
        t.tooManyLeaders,
        t.firstIdTooHigh,
        t.compact.firstIdAboveLast,
        t.compact.tagEmpty,
        t.compact.tagUnknown,
        t.compact.previewRefused,
        t.compact.generateRefused,
        t.compact.fileCreateFailed,
        t.compact.randomFailed,
    };
    const FailureReasons& r = t.failureReasons;
    texts.insert(texts.end(),
                 {r.emptyName, r.folder, r.notRegularFile, r.noPermission, r.readOnlyFileSystem,
                  r.diskFull, r.fileTooLarge, r.ioError, r.folderMissing, r.nameTooLong, r.inUse,
                  r.noWorkingFolder, r.other});
    return texts;
}

// The English names every value the Chinese names; where the Chinese is a fixed text the
// English may name the limit too (the values filled in are all given).
TEST(EnglishRunTexts, EveryTemplateTakesTheValuesOfTheChineseOne) {
    const auto chinese = everyText(chineseRunTexts());
    const auto english = everyText(englishRunTexts());
    ASSERT_EQ(english.size(), chinese.size());
    for (std::size_t i = 0; i < chinese.size(); ++i) {
        EXPECT_FALSE(english[i].empty()) << i;
        const std::set<std::u16string> chineseNames = valueNames(chinese[i]);
        const std::set<std::u16string> englishNames = valueNames(english[i]);
        if (!chineseNames.empty()) {
            EXPECT_EQ(englishNames, chineseNames) << leadercore::toUtf8(english[i]);
        }
    }
}

TEST(EnglishRunTexts, HoldNoChineseWord) {
    for (const std::u16string_view text : everyText(englishRunTexts())) {
        for (const char16_t c : text) {
            // Full-width punctuation is caught along with the characters, since it is easily left
            // behind in a translated sentence.
            EXPECT_FALSE((c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF))
                << leadercore::toUtf8(text);
        }
    }
}

// Where the Chinese cannot, the English names the limit: the most a run holds and the count
// asked, or the highest first ID the counts fit from.
TEST(EnglishRunTexts, CountsPastTheRoomNameTheLimit) {
    const RunTexts& english = englishRunTexts();
    EXPECT_EQ(countsPastRoomText(english, 410000, 409999, 590000),
              u"410000 leaders asked; a run holds at most 409999!");
    EXPECT_EQ(countsPastRoomText(english, 100, 48, 2147483600),
              u"First ID 2147483600 is too high for 100 leaders: the highest first ID they fit "
              u"from is 2147483548!");
    EXPECT_EQ(firstIdAboveLastText(english, 100, 2147483600),
              u"First ID 2147483600 is too high for 100 leaders: the highest first ID they fit "
              u"from is 2147483548!");
    const RunTexts& chinese = chineseRunTexts();
    EXPECT_EQ(countsPastRoomText(chinese, 410000, 409999, 590000), u"将领数量超出可以生成的范围！");
    EXPECT_EQ(countsPastRoomText(chinese, 100, 48, 2147483600), u"将领数量超出可以生成的范围！");
    EXPECT_EQ(firstIdAboveLastText(chinese, 100, 2147483600), u"起始ID大于终止ID！");
}

TEST(EnglishRunTexts, EveryKindOfFailedWriteHasItsReason) {
    const RunTexts& texts = englishRunTexts();
    // The walk relies on the kinds being numbered without gaps, with EmptyName first and Other
    // last. A kind added after Other would escape it.
    for (int kind = static_cast<int>(FileFailureKind::EmptyName);
         kind <= static_cast<int>(FileFailureKind::Other); ++kind) {
        EXPECT_FALSE(
            fileFailureReason(texts, {static_cast<FileFailureKind>(kind), "errno 5"}).empty())
            << kind;
    }
    EXPECT_EQ(fileFailureReason(texts, {FileFailureKind::Other, "errno 5"}),
              u"system error: errno 5");
    // The addresses are compared, not the contents: runTexts must hand out the very table the
    // named function returns, not a copy.
    EXPECT_EQ(&runTexts(leadercore::Language::English), &texts);
    EXPECT_EQ(&runTexts(leadercore::Language::Chinese), &chineseRunTexts());
}

}  // namespace
