// The run's planning and writing without a window: which check refuses what, with which
// values, and what a plan writes. The texts of each program are its presenter's tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog/catalogs.h"
#include "random/system_random.h"
#include "runs/generation_run.h"
#include "runs/generation_settings.h"
#include "runs/run_plan.h"
#include "scripted_random.h"
#include "temp_folder.h"

using namespace leadercore;

namespace {

// Leaves the first ID at its default, so the runs built from this start at 590000, the number the
// expected IDs below count from.
GenerationSettings settingsWith(std::int32_t land, std::int32_t air, std::int32_t sea,
                                std::u16string tag = u"GER") {
    GenerationSettings s;
    s.landCount = land;
    s.airCount = air;
    s.seaCount = sea;
    s.countryTag = std::move(tag);
    return s;
}

// Records the order in which a run reports its progress.
struct ProgressLog final : LeadersRunProgress {
    // One string per report, in call order, so a single comparison checks both the order and the
    // values.
    std::vector<std::string> events;
    // Writes the range as first-last, which makes an empty type visible: its last ID is one below
    // its first, as in 590002-590001.
    void typeStarted(const TypeRange& r) override {
        events.push_back("start " + std::to_string(r.type) + " " + std::to_string(r.first) + "-" +
                         std::to_string(r.last));
    }
    void leaderWritten(std::int32_t id) override { events.push_back(std::to_string(id)); }
    void typeFinished(const TypeRange& r) override {
        events.push_back("end " + std::to_string(r.type));
    }
};

}  // namespace

// Each row breaks one rule and expects the refusal together with the values a message would need.
// No row may yield a plan.
TEST(RunPlan, EachCheckRefusesWithItsValues) {
    struct Case {
        const char* what;
        GenerationSettings settings;
        Refusal check;
        std::int64_t total;
        // Tells a count below zero from a total that is too large, as both are refused with
        // CountsOutOfRange.
        bool negativeCount;
        std::int64_t room;  // CountsOutOfRange only
        char32_t character;
        // This is the first ID plus the total, so one past the last leader: 590000 + 1 = 590001
        // for a single leader, and 590000 - 5 = 589995 for a negative total.
        std::int32_t lastId;  // validation's lastId, refused or not
    };
    // Lets a tag outside the catalog pass the lookup, so that the later checks for an empty tag
    // and for characters that write script are reached. Without it such tags end in TagUnknown, as
    // XYZ does.
    auto custom = [](GenerationSettings s) {
        s.allowCustomCountry = 1;
        return s;
    };
    // Turns on the choice by ID range, which is refused with EnterCounts even though the count and
    // the tag are valid.
    auto byIdRange = [](GenerationSettings s) {
        s.byIdRange = 1;
        return s;
    };
    // A total of -5 is TotalBelowZero, but 10 and -3 add up to 7 and fail on the negative count
    // instead. In the wrapping row 2147483647 + 2147483647 + 2 = 4294967296, which is 2^32: the
    // 64-bit total keeps it, while lastId comes out as 590000, the result of adding it in 32 bits.
    // For the tag with a line end, the character reported is the first offending one, the carriage
    // return.
    const Case cases[] = {
        {"negative total", settingsWith(-5, 0, 0), Refusal::TotalBelowZero, -5, false, 0, 0,
         589995},
        {"too many", settingsWith(409999, 1, 0), Refusal::CountsOutOfRange, 410000, false, 409999,
         0, 1000000},
        {"negative count, positive total", settingsWith(10, -3, 0), Refusal::CountsOutOfRange, 7,
         true, 409999, 0, 590007},
        {"wrapping sum", settingsWith(2147483647, 2147483647, 2), Refusal::CountsOutOfRange,
         4294967296, false, 409999, 0, 590000},
        {"empty tag, custom allowed", custom(settingsWith(1, 0, 0, u"")), Refusal::TagEmpty, 1,
         false, 0, 0, 590001},
        {"leading blank", settingsWith(1, 0, 0, u" GER"), Refusal::TagUnknown, 1, false, 0, 0,
         590001},
        {"unknown tag", settingsWith(1, 0, 0, u"XYZ"), Refusal::TagUnknown, 1, false, 0, 0, 590001},
        {"by ID range", byIdRange(settingsWith(1, 0, 0)), Refusal::EnterCounts, 1, false, 0, 0,
         590001},
        {"trim characters only", custom(settingsWith(1, 0, 0, u"!!!")), Refusal::TagEmpty, 1, false,
         0, 0, 590001},
        {"line end in the tag", custom(settingsWith(1, 0, 0, u"GER\r\n}")),
         Refusal::TagWritesScript, 1, false, 0, U'\r', 590001},
        {"blank inside", custom(settingsWith(1, 0, 0, u"G R")), Refusal::TagWritesScript, 1, false,
         0, U' ', 590001},
    };
    for (const Case& c : cases) {
        const PlannedRun planned = planRun(generationRequest(c.settings), catalog::fullCatalog());
        EXPECT_FALSE(planned.plan) << c.what;
        const RunRefusal& r = planned.check.refusal;
        EXPECT_EQ(r.check, c.check) << c.what;
        EXPECT_EQ(r.total, c.total) << c.what;
        EXPECT_EQ(r.negativeCount, c.negativeCount) << c.what;
        // The room has a meaning for this refusal alone, so the 0 in the other rows is only a
        // filler and is not compared.
        if (c.check == Refusal::CountsOutOfRange) {
            EXPECT_EQ(r.room, c.room) << c.what;
        }
        EXPECT_EQ(r.character, c.character) << c.what;
        EXPECT_EQ(planned.check.lastId, c.lastId) << c.what;
    }
}

// Preview checks the typed tag only: what would write script passes, as nothing is written.
TEST(RunPlan, ValidationAloneLeavesTheTagToGenerate) {
    // planRun refuses this same tag with TagWritesScript, as the row with a blank inside shows.
    // Only the check on its own lets it through.
    GenerationSettings s = settingsWith(1, 0, 0, u"G R");
    s.allowCustomCountry = 1;
    EXPECT_FALSE(
        checkRunRequest(generationRequest(s), catalog::fullCatalog(), kLastIdLimit).refused());
}

// The # is trimmed from the end of the tag, and the plan carries the trimmed form that gets
// written. Five leaders from 590000 give a lastId of 590005, while the last range ends on 590004.
// All three types keep a range, even one with no leaders.
TEST(RunPlan, APlanHoldsTheTrimmedTagTheCodePageAndTheRanges) {
    GenerationSettings s = settingsWith(2, 0, 3, u"AB#");
    s.allowCustomCountry = 1;
    const PlannedRun planned = planRun(generationRequest(s), catalog::fullCatalog());
    ASSERT_TRUE(planned.plan);
    const RunPlan& plan = *planned.plan;
    EXPECT_EQ(plan.request.countryTag, u"AB");
    EXPECT_EQ(plan.codePage, CodePage::Cp936);
    EXPECT_EQ(planned.check.lastId, 590005);
    ASSERT_EQ(plan.ranges.size(), 3u);
    EXPECT_EQ(plan.ranges[0].first, 590000);
    EXPECT_EQ(plan.ranges[0].last, 590001);
    EXPECT_EQ(plan.ranges[1].first, 590002);  // an empty air range uses up no ID
    EXPECT_EQ(plan.ranges[1].last, 590001);
    EXPECT_EQ(plan.ranges[2].first, 590002);
    EXPECT_EQ(plan.ranges[2].last, 590004);
}

// The room normally reaches 409999 past the first ID. Near the top it is cut to 2147483648, one
// above the highest 32-bit ID, because the limit is compared with the ID after the last leader.
// The sum needs 64 bits, as the value does not fit in 32.
TEST(RunPlan, TheRoomFollowsTheRunsFirstId) {
    EXPECT_EQ(lastIdLimitFrom(kFirstLeaderId), kLastIdLimit);
    EXPECT_EQ(lastIdLimitFrom(2000000), 2409999);
    EXPECT_EQ(lastIdLimitFrom(2147483645), std::int64_t{2147483647} + 1);
}

// In these rows only surnames alone in a Western style get the Western page. The same mode in the
// Chinese style, or a Western style that also writes given names, needs the Chinese one.
TEST(CodePageForRun, ChineseForChineseNamesAndGivenNamesWesternForWesternSurnames) {
    struct Case {
        const char* what;
        std::int32_t style, mode, givenNameChecked;
        CodePage page;
    };
    const Case cases[] = {
        {"English, whole names", kStyleEnglish, kGivenAndSurname, 1, CodePage::Cp936},
        {"English, given names", kStyleEnglish, kGivenNameOnly, 1, CodePage::Cp936},
        {"German surnames", kStyleGerman, kSurnameOnly, 0, CodePage::Windows1252},
        // Neither name box checked keeps the whole name.
        {"French, no box checked", kStyleFrench, kGivenAndSurname, 0, CodePage::Cp936},
        {"Chinese, whole names", kStyleChinese, kGivenAndSurname, 1, CodePage::Cp936},
        {"Chinese surnames", kStyleChinese, kSurnameOnly, 0, CodePage::Cp936},
    };
    for (const Case& c : cases) {
        GenerationSettings s;
        s.nameStyle = c.style;
        s.nameMode = c.mode;
        s.givenNameChecked = c.givenNameChecked;
        EXPECT_EQ(codePageForRun(generationRequest(s)), c.page) << c.what;
    }
}

// The empty air type still reports its start and its end, with no leader between them, and the sea
// type takes the next free ID.
TEST(WriteRun, WritesThePlanAndReportsEachLeaderInOrder) {
    TempFolder folder;
    const PlannedRun planned =
        planRun(generationRequest(settingsWith(2, 0, 1)), catalog::fullCatalog());
    ASSERT_TRUE(planned.plan);
    SystemRandom service;
    RandomSource random(service, [] {});
    ProgressLog progress;
    const LeadersWriteOutcome written =
        writeRun(*planned.plan, catalog::fullCatalog(), random, progress,
                 folder.path() / "Leaders.txt", [](std::uint16_t) {});
    EXPECT_EQ(written.outcome, RunOutcome::Completed);
    EXPECT_EQ(progress.events,
              (std::vector<std::string>{"start 1 590000-590001", "590000", "590001", "end 1",
                                        "start 2 590002-590001", "start 3 590002-590002", "590002",
                                        "end 3"}));
    const std::string text = readBytes(folder.path() / "Leaders.txt");
    // Searching backwards from position 0 can match only at the start of the text, so this checks
    // that the file begins with the entry.
    EXPECT_EQ(text.rfind("590000 = {\r\n", 0), 0u);
    EXPECT_NE(text.find("\r\n590002 = {\r\n"), std::string::npos);
}

TEST(WriteRun, OutcomesCarryTheLeaderTheCharacterAndTheFilesReason) {
    TempFolder folder;
    SystemRandom service;
    RandomSource random(service, [] {});
    ProgressLog progress;

    // The tag is allowed by planRun, which does not test it against the code page. The failure
    // comes only when the first leader is written, so the outcome names 590000 and the tag's first
    // letter.
    GenerationSettings s = settingsWith(2, 0, 0, u"ЖУК");
    s.allowCustomCountry = 1;
    s.nameStyle = kStyleGerman;
    s.nameMode = kSurnameOnly;
    s.givenNameChecked = 0;  // the Western code page, which holds no Cyrillic
    const PlannedRun unrepresentable = planRun(generationRequest(s), catalog::fullCatalog());
    ASSERT_TRUE(unrepresentable.plan);
    const LeadersWriteOutcome refused =
        writeRun(*unrepresentable.plan, catalog::fullCatalog(), random, progress,
                 folder.path() / "Leaders.txt", [](std::uint16_t) {});
    EXPECT_EQ(refused.outcome, RunOutcome::Unrepresentable);
    EXPECT_EQ(refused.leaderId, 590000);
    EXPECT_EQ(refused.character, U'Ж');

    const PlannedRun planned =
        planRun(generationRequest(settingsWith(1, 0, 0)), catalog::fullCatalog());
    const LeadersWriteOutcome missing =
        writeRun(*planned.plan, catalog::fullCatalog(), random, progress,
                 folder.path() / "missing" / "Leaders.txt", [](std::uint16_t) {});
    EXPECT_EQ(missing.outcome, RunOutcome::CannotCreate);
    EXPECT_EQ(missing.failure.kind, FileFailureKind::FolderMissing);
    // Neither failed write may leave anything behind, whether the target itself or a temporary
    // file.
    EXPECT_EQ(folder.fileCount(), 0);
}

// The counts are all zero and yet one leader is shown, so the preview does not depend on them. The
// random service fails from its first value on, which the text must survive.
TEST(PreviewText, IsOneLandLeaderWithIdZero) {
    ScriptedRandom failing;
    failing.failWhenEmpty = true;
    int failures = 0;
    RandomSource random(failing, [&failures] { ++failures; });
    const std::u16string text = previewText(generationRequest(settingsWith(0, 0, 0)),
                                            catalog::fullCatalog(), random, [](std::uint16_t) {});
    EXPECT_EQ(text.rfind(u"0 = {\r\n", 0), 0u);
    EXPECT_NE(text.find(u"\ttype = land\r\n"), std::u16string::npos);
    EXPECT_GT(failures, 0);  // every value failed and was reported; the leader still came
}
