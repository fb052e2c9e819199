#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalogs.h"
#include "fake_main_dialog.h"
#include "generation_presenter.h"
#include "machine_faults.h"
#include "random/system_random.h"
#include "scripted_random.h"
#include "temp_folder.h"

using namespace leadercore;
using marvex::GenerationPresenter;
using marvex::RunResult;

namespace {

// The constructor sets a known tag, so a test that is not about tags needs only counts. Each
// generate() or preview() builds a new presenter, so whatever carries over from one run to the
// next in a test lives in dialog, codePage or the file.
class GenerationPresenterTest : public ::testing::Test {
  protected:
    GenerationPresenterTest() { dialog.snapshot.countryTag = u"GER"; }
    RunOutcome generate() { return run().generate().outcome; }
    RunOutcome preview() { return run().preview().outcome; }
    GenerationPresenter run() { return run(random, leadersFile()); }
    GenerationPresenter run(RandomService& service, const std::filesystem::path& file) {
        return GenerationPresenter(dialog.ops(), catalog::fullCatalog(), runview::chineseRunTexts(),
                                   service, codePage, file);
    }
    std::filesystem::path leadersFile() const { return folder.path() / "Leaders.txt"; }
    std::string leaders() const { return readBytes(leadersFile()); }
    void counts(int land, int air, int sea) {
        dialog.snapshot.landCount = land;
        dialog.snapshot.airCount = air;
        dialog.snapshot.seaCount = sea;
    }

    TempFolder folder;
    FakeMainDialog dialog;
    SystemRandom random;
    CodePage codePage = CodePage::Latin1;
};

// The ID of every entry: the number that opens a line and is followed by " = {".
std::vector<long> entryIds(const std::string& text) {
    std::vector<long> ids;
    static constexpr std::string_view kOpen = " = {\r\n";
    for (std::size_t line = 0; line < text.size();) {
        const std::size_t end = text.find("\r\n", line);
        const std::size_t open = text.find(kOpen, line);
        // Accepts a line only if the opener ends it and nothing but digits or a minus stands
        // before it. For "590000 = {" at offset 0, open is 6 and end is 10, and 6 + 6 equals 10 +
        // 2. An indented line such as the 1936.1.1 one fails because it begins with a tab, and
        // open > line rejects a missing number.
        if (open != std::string::npos && open + kOpen.size() == end + 2 && open > line &&
            text.find_first_not_of("-0123456789", line) == open)
            ids.push_back(std::stol(text.substr(line, open - line)));
        // Without this stop, npos + 2 would wrap to 1 and the scan would start over near the
        // beginning.
        if (end == std::string::npos) break;
        line = end + 2;
    }
    return ids;
}

// Returns the text from each occurrence of key to the end of its line, without the line end. A
// match need not be at the start of a line, so callers put the leading tab into the key; a key
// that occurs twice in one line gives two results.
std::vector<std::string> linesWith(const std::string& text, const std::string& key) {
    std::vector<std::string> lines;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
        lines.push_back(text.substr(at, text.find("\r\n", at) - at));
    return lines;
}

}  // namespace

// An empty type uses up no IDs: two land leaders take 590000 and 590001, air takes none, and sea
// goes on with 590002 to 590004.
TEST_F(GenerationPresenterTest, IdRangesRunOnOverLandAirAndSea) {
    counts(2, 0, 3);
    ASSERT_EQ(generate(), RunOutcome::Completed);
    const std::string text = leaders();
    EXPECT_EQ(entryIds(text), (std::vector<long>{590000, 590001, 590002, 590003, 590004}));
    EXPECT_EQ(linesWith(text, "\ttype = "),
              (std::vector<std::string>{"\ttype = land", "\ttype = land", "\ttype = sea",
                                        "\ttype = sea", "\ttype = sea"}));
    EXPECT_EQ(text.substr(text.size() - 3), "}\r\n");
    // firstId and lastId are left on the sea range.
    EXPECT_EQ(dialog.snapshot.firstId, 590002);
    EXPECT_EQ(dialog.snapshot.lastId, 590004);
    EXPECT_EQ(toUtf8(dialog.output), "文件生成成功！");
    // Each type announces itself with a load, even the empty air range.
    EXPECT_EQ(dialog.loads, (std::vector<std::string>{"正在生成陆军将领...", "正在生成空军将领...",
                                                      "正在生成海陆军将领...", "文件生成成功！"}));
    // The progress values are those of the sea range, the last one to set them: they start at its
    // first ID and end on its last.
    EXPECT_EQ(dialog.progressLow, 590002);
    EXPECT_EQ(dialog.progressPosition, 590004);
    EXPECT_FALSE(dialog.progressShown);
    // Leaders.txt alone is left, so no temporary file stayed behind.
    EXPECT_EQ(folder.fileCount(), 1);
}

TEST_F(GenerationPresenterTest, SmallCounts) {
    counts(0, 2, 0);
    ASSERT_EQ(generate(), RunOutcome::Completed);
    EXPECT_EQ(entryIds(leaders()), (std::vector<long>{590000, 590001}));
    EXPECT_TRUE(dialog.progressShown);  // the empty sea range leaves the bar shown

    // A run of no leaders would only empty the file: refused in the pane and a box, the
    // previous file kept, while a Preview of the same counts still shows its leader.
    const std::string previous = leaders();
    counts(0, 0, 0);
    dialog.warnings.clear();
    const RunResult nothing = run().generate();
    EXPECT_EQ(nothing.outcome, RunOutcome::Refused);
    EXPECT_EQ(nothing.refusal, Refusal::NothingToGenerate);
    EXPECT_EQ(dialog.loads.back(), "没有要生成的将领。");
    EXPECT_EQ(dialog.warnings, (std::vector<std::string>{"没有要生成的将领。"}));
    EXPECT_EQ(leaders(), previous);
    EXPECT_EQ(preview(), RunOutcome::Completed);
}

// The first run leaves the snapshot's firstId on the sea range, here 590002. The second must still
// begin at 590000, so Generate cannot simply start from what the snapshot holds.
TEST_F(GenerationPresenterTest, TwoRunsBothStartAtTheFirstId) {
    counts(1, 1, 1);
    ASSERT_EQ(generate(), RunOutcome::Completed);
    ASSERT_EQ(generate(), RunOutcome::Completed);
    EXPECT_EQ(entryIds(leaders()).front(), 590000);
}

// A count below zero has had its box's own range warning from the dialog's exchange: the
// presenter adds no words of its own, empties the pane of an earlier run's and writes nothing.
TEST_F(GenerationPresenterTest, ANegativeCountIsLeftToItsBox) {
    const int rows[][3] = {{-5, 0, 0}, {10, -3, 0}, {0, 0, -1}};
    for (const auto& row : rows) {
        FakeMainDialog fresh;
        dialog = fresh;
        writeBytes(leadersFile(), "previous");
        counts(row[0], row[1], row[2]);
        dialog.snapshot.countryTag = u"GER";
        for (bool isPreview : {false, true}) {
            dialog.output = u"文件生成成功！";
            const RunResult result = isPreview ? run().preview() : run().generate();
            EXPECT_EQ(result.outcome, RunOutcome::Refused);
            EXPECT_EQ(result.refusal, Refusal::None);
            EXPECT_TRUE(dialog.warnings.empty());
            ASSERT_FALSE(dialog.loads.empty());
            EXPECT_EQ(dialog.loads.back(), "");
            EXPECT_EQ(leaders(), "previous");
        }
    }
}

TEST_F(GenerationPresenterTest, ValidationRefusals) {
    struct Case {
        const char* what;
        std::int32_t land, air, sea;
        std::u16string tag;
        std::int32_t custom;
        std::int32_t byIdRange;
        Refusal refusal;   // the check that refused, as the run returns it
        const char* pane;  // the pane at the validation's load
        bool warning;      // the same text in a warning box
        bool countryPage;  // the country page came to the front
    };
    using R = Refusal;
    const Case cases[] = {
        {"too many", 409999, 1, 0, u"GER", 0, 0, R::CountsOutOfRange,
         "将领数量超出可以生成的范围！", false, false},
        {"wrapping sum", 2147483647, 2147483647, 2, u"GER", 0, 0, R::CountsOutOfRange,
         "将领数量超出可以生成的范围！", false, false},
        {"empty tag, custom allowed", 1, 0, 0, u"", 1, 0, R::TagEmpty, "国家代码不能为空！", true,
         true},
        {"leading blank", 1, 0, 0, u" GER", 0, 0, R::TagUnknown, "国家代码不存在！", true, true},
        {"unknown tag", 1, 0, 0, u"XYZ", 0, 0, R::TagUnknown, "国家代码不存在！", true, true},
        {"by ID range", 1, 0, 0, u"GER", 0, 1, R::EnterCounts, "请输入将领数量！", true, false},
    };
    for (const Case& c : cases) {
        FakeMainDialog fresh;
        dialog = fresh;
        writeBytes(leadersFile(), "previous");
        counts(c.land, c.air, c.sea);
        dialog.snapshot.countryTag = c.tag;
        dialog.snapshot.allowCustomCountry = c.custom;
        dialog.snapshot.byIdRange = c.byIdRange;
        for (bool isPreview : {false, true}) {
            dialog.loads.clear();
            dialog.warnings.clear();
            dialog.countryPageShows = 0;
            const RunResult result = isPreview ? run().preview() : run().generate();
            EXPECT_EQ(result.outcome, RunOutcome::Refused) << c.what;
            EXPECT_EQ(result.refusal, c.refusal) << c.what;
            ASSERT_FALSE(dialog.loads.empty()) << c.what;
            EXPECT_EQ(dialog.loads.back(), c.pane) << c.what;
            EXPECT_EQ(dialog.warnings.size(), c.warning ? 1u : 0u) << c.what;
            if (c.warning) {
                EXPECT_EQ(dialog.warnings.front(), c.pane) << c.what;
            }
            EXPECT_EQ(dialog.countryPageShows, c.countryPage ? 1 : 0) << c.what;
            // 501 replaces the output text without a load: the pane keeps the message.
            EXPECT_EQ(toUtf8(dialog.output), "数据格式错误！") << c.what;
            EXPECT_EQ(leaders(), "previous") << c.what;
        }
    }
}

TEST_F(GenerationPresenterTest, HighestTotalPassesAndEndsBelowTheLimit) {
    // 9999 + 400000 is 409999 leaders, so the last ID is 590000 + 409999 - 1 = 999998, the highest
    // that passes.
    counts(9999, 0, 400000);
    ASSERT_EQ(generate(), RunOutcome::Completed);
    // A Generate gathers the settings once and saves once, whereas a Preview saves twice.
    EXPECT_EQ(dialog.gathers, 1);
    EXPECT_EQ(dialog.saves, 1);
    const std::string text = leaders();
    const std::vector<long> ids = entryIds(text);
    ASSERT_EQ(ids.size(), 409999u);
    // ASSERT stops at the first wrong ID; EXPECT could report hundreds of thousands of them.
    for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], 590000 + static_cast<long>(i));
    EXPECT_EQ(ids.back(), 999998);
    EXPECT_EQ(dialog.snapshot.lastId, 999998);
}

TEST_F(GenerationPresenterTest, TagMatchesIgnoringCaseAndCustomTagsAreTrimmedOnlyForTheFile) {
    // The file gets the upper-case form even though the tag was typed in lower case.
    dialog.snapshot.countryTag = u"ger";
    counts(1, 0, 0);
    ASSERT_EQ(generate(), RunOutcome::Completed);
    EXPECT_EQ(linesWith(leaders(), "\tcountry"), std::vector<std::string>{"\tcountry = GER"});

    // A custom tag is not looked up among the known ones, so AB# gets as far as the trim, which
    // removes the #.
    dialog.snapshot.countryTag = u"AB#";
    dialog.snapshot.allowCustomCountry = 1;
    ASSERT_EQ(generate(), RunOutcome::Completed);
    EXPECT_EQ(linesWith(leaders(), "\tcountry"), std::vector<std::string>{"\tcountry = AB"});
    EXPECT_EQ(dialog.snapshot.countryTag, u"AB");  // the snapshot keeps the trimmed tag

    // Preview turns the letters to upper case but does not trim, so the # stays visible.
    dialog.snapshot.countryTag = u"ab#";
    ASSERT_EQ(preview(), RunOutcome::Completed);
    EXPECT_NE(toUtf8(dialog.output).find("\tcountry = AB#\r\n"), std::string::npos);
}

TEST_F(GenerationPresenterTest, PreviewShowsOneLandLeaderWithIdZero) {
    writeBytes(leadersFile(), "untouched");
    ASSERT_EQ(preview(), RunOutcome::Completed);
    const std::string text = toUtf8(dialog.output);
    // rfind with position 0 can match only at the start, so this is a starts-with test.
    EXPECT_EQ(text.rfind("0 = {\r\n", 0), 0u);
    EXPECT_NE(text.find("\ttype = land\r\n"), std::string::npos);
    // 31 is the length of the expected ending, tabs and line ends included, so the comparison
    // covers exactly the last two lines.
    EXPECT_EQ(text.substr(text.size() - 31), "\t\t1936.1.1 = { rank = 1 }\r\n\t}\r\n");
    EXPECT_EQ(dialog.loads.back(), text);
    EXPECT_EQ(dialog.saves, 2);  // validation's save and the closing save
    EXPECT_EQ(leaders(), "untouched");
    EXPECT_EQ(codePage, CodePage::Latin1);  // only Generate selects a code page
}

TEST_F(GenerationPresenterTest, PreviewAfterAGenerateStartsFromTheSeaRange) {
    // The sea range begins after 4000 + 6000 leaders, at 590000 + 10000 = 600000, and firstId is
    // left there.
    counts(4000, 6000, 7000);
    ASSERT_EQ(generate(), RunOutcome::Completed);
    EXPECT_EQ(dialog.snapshot.firstId, 600000);
    ASSERT_EQ(preview(), RunOutcome::Completed);

    // A total that passes from 590000 no longer passes from the sea range's first ID.
    counts(400000, 0, 0);
    // From 600000, 400000 leaders would end at 999999, one past the highest ID that passes.
    ASSERT_EQ(preview(), RunOutcome::Refused);
    EXPECT_EQ(dialog.loads.back(), "将领数量超出可以生成的范围！");
    // Generate goes back to 590000, from where the same count ends at 989999 and passes.
    EXPECT_EQ(generate(), RunOutcome::Completed);
}

TEST_F(GenerationPresenterTest, CodePageFollowsTheGivenNameBox) {
    counts(3, 0, 0);
    // The presenter sets the fixture's codePage, which starts as Latin1, so the value read after a
    // run shows what that run selected.
    dialog.snapshot.nameStyle = kStyleChinese;
    ASSERT_EQ(generate(), RunOutcome::Completed);
    EXPECT_EQ(codePage, CodePage::Cp936);
    // GBK bytes: every name byte of a Chinese name has its high bit set.
    for (const std::string& line : linesWith(leaders(), "\tname = ")) EXPECT_GT(line.size(), 12u);

    // The second run must replace the Cp936 left by the first: with the given name off, a German
    // surname selects the Western code page.
    dialog.snapshot.nameStyle = kStyleGerman;
    dialog.snapshot.nameMode = kSurnameOnly;
    dialog.snapshot.givenNameChecked = 0;
    ASSERT_EQ(generate(), RunOutcome::Completed);
    EXPECT_EQ(codePage, CodePage::Windows1252);
}

// Windows-1252 holds no Chinese: a Chinese surname alone is written in GBK too.
TEST_F(GenerationPresenterTest, ChineseSurnamesAloneAreWritten) {
    counts(3, 0, 0);
    dialog.snapshot.nameStyle = kStyleChinese;
    dialog.snapshot.nameMode = kSurnameOnly;
    dialog.snapshot.givenNameChecked = 0;
    // With the skill in front, a name would begin with a digit, and the high-bit check on its
    // first byte would fail.
    dialog.snapshot.skillBeforeName = 0;
    ASSERT_EQ(generate(), RunOutcome::Completed);
    EXPECT_EQ(codePage, CodePage::Cp936);
    // The key is nine characters long including the opening quote, so substr(9, size - 10) drops
    // it and the closing quote and leaves the surname's bytes.
    for (const std::string& line : linesWith(leaders(), "\tname = \"")) {
        // A GBK surname: two bytes or more, the first a lead byte with its high bit set.
        const std::string surname = line.substr(9, line.size() - 10);
        ASSERT_GE(surname.size(), 2u) << line;
        EXPECT_NE(static_cast<unsigned char>(surname[0]) & 0x80, 0) << line;
    }
}

// Custom tags are allowed in each case, so the refusals come from the trim and from the check for
// characters that would write script, not from the list of known tags.
TEST_F(GenerationPresenterTest, AGenerateTagThatIsNoTagAfterTheTrimIsRefused) {
    struct Case {
        const char* what;
        std::u16string tag;
        Refusal refusal;
        std::string shown;  // in the pane at the load and in the warning box
    };
    // The second tag would close the entry and open another with ID 666. The message names the
    // first offending character, here the carriage return, together with its code point.
    const Case cases[] = {
        {"trim characters only", u"!!!", Refusal::TagEmpty, "国家代码不能为空！"},
        {"line ends and an entry", u"GER\r\n}\r\n666 = {", Refusal::TagWritesScript,
         "“\r”(U+000D)"},
        {"quote", u"GE\"R", Refusal::TagWritesScript, "“\"”(U+0022)"},
        {"blank inside", u"G R", Refusal::TagWritesScript, "“ ”(U+0020)"},
        {"control character", u"G\x7FR", Refusal::TagWritesScript, "(U+007F)"},
    };
    for (const Case& c : cases) {
        // The fake is shared by the cases, so warnings and page shows are reset to make the counts
        // of one below belong to this run.
        dialog.warnings.clear();
        dialog.countryPageShows = 0;
        writeBytes(leadersFile(), "previous");
        counts(1, 0, 0);
        dialog.snapshot.countryTag = c.tag;
        dialog.snapshot.allowCustomCountry = 1;
        const RunResult result = run().generate();
        EXPECT_EQ(result.outcome, RunOutcome::Refused) << c.what;
        EXPECT_EQ(result.refusal, c.refusal) << c.what;
        ASSERT_EQ(dialog.warnings.size(), 1u) << c.what;
        EXPECT_NE(dialog.warnings[0].find(c.shown), std::string::npos) << dialog.warnings[0];
        // The pane and the warning box carry the same text, so finding the expected part in one
        // covers both.
        EXPECT_EQ(dialog.loads.back(), dialog.warnings[0]) << c.what;
        EXPECT_EQ(dialog.countryPageShows, 1) << c.what;
        EXPECT_EQ(toUtf8(dialog.output), "数据格式错误！") << c.what;
        EXPECT_EQ(leaders(), "previous") << c.what;
    }
    // Preview shows the tag as typed and writes nothing, so it goes on.
    dialog.snapshot.countryTag = u"G R";
    EXPECT_EQ(preview(), RunOutcome::Completed);
}

TEST_F(GenerationPresenterTest, UnrepresentableCharacterKeepsThePreviousFile) {
    writeBytes(leadersFile(), "previous");
    counts(2, 0, 0);
    dialog.snapshot.nameStyle = kStyleGerman;
    dialog.snapshot.nameMode = kSurnameOnly;
    dialog.snapshot.givenNameChecked = 0;  // surnames alone: the Western code page
    dialog.snapshot.countryTag = u"ЖУК";   // which holds no Cyrillic
    dialog.snapshot.allowCustomCountry = 1;
    // The tag gets through validation as a custom one; the run fails only when its letters have to
    // be encoded.
    EXPECT_EQ(generate(), RunOutcome::Unrepresentable);
    EXPECT_EQ(leaders(), "previous");
    EXPECT_EQ(folder.fileCount(), 1);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    // The tag is part of each entry, so the first leader already fails and the report names ID
    // 590000.
    EXPECT_NE(dialog.warnings[0].find("将领 590000"), std::string::npos);
    EXPECT_NE(dialog.warnings[0].find("Windows-1252"), std::string::npos);
    EXPECT_NE(dialog.warnings[0].find("\r\n文件：" + leadersFile().string()), std::string::npos);
    EXPECT_EQ(dialog.loads.back(), dialog.warnings[0]);
    EXPECT_FALSE(dialog.progressShown);
}

TEST_F(GenerationPresenterTest, FileThatCannotBeCreatedIsReported) {
    counts(1, 0, 0);
    // The folder "missing" is never created, so no file can be opened in it.
    const std::filesystem::path file = folder.path() / "missing" / "Leaders.txt";
    EXPECT_EQ(run(random, file).generate().outcome, RunOutcome::CannotCreate);
    // The message of the catalog first, then the file asked for and the reason.
    EXPECT_EQ(dialog.warnings,
              std::vector<std::string>{"Leaders.txt文件创建失败！\r\n文件：" + file.string() +
                                       "\r\n原因：文件夹不存在。"});
    EXPECT_EQ(dialog.loads.back(), "");  // the pane was emptied
    // The presenter must not create the absent folder to make the run succeed.
    EXPECT_EQ(folder.fileCount(), 0);
}

// The programs name Leaders.txt without a folder (the working folder's); the report says
// which folder that was.
TEST_F(GenerationPresenterTest, AFileNamedWithoutItsFolderIsReportedWithItsWholePath) {
    counts(1, 0, 0);
    std::filesystem::create_directory(leadersFile());  // a folder is never replaced
    // The working folder belongs to the whole process. It is restored right after the run and
    // before any assertion, since a failing ASSERT would return and leave later tests in the
    // temporary folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    const RunOutcome outcome = run(random, "Leaders.txt").generate().outcome;
    std::filesystem::current_path(before);
    EXPECT_EQ(outcome, RunOutcome::CannotCreate);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    // The line end after the path is part of the search, so a longer path that merely begins this
    // way would not match.
    EXPECT_NE(dialog.warnings[0].find("\r\n文件：" + leadersFile().string() + "\r\n"),
              std::string::npos)
        << dialog.warnings[0];
}

TEST_F(GenerationPresenterTest, FailedRandomDrawsAreReportedAndTheRunGoesOn) {
    // Nothing is scripted, so with failWhenEmpty each draw fails from the first one on.
    ScriptedRandom failing;
    failing.failWhenEmpty = true;
    counts(1, 0, 0);
    ASSERT_EQ(run(failing, leadersFile()).generate().outcome, RunOutcome::Completed);
    // Six 32-bit draws and one failed device value, each reported by itself.
    EXPECT_EQ(dialog.warnings, std::vector<std::string>(7, "随机数生成出错！"));
    // The entry is still written in full, and since no draw succeeds its name is predictable
    // enough to compare literally.
    EXPECT_EQ(entryIds(leaders()), std::vector<long>{590000});
    EXPECT_NE(leaders().find("\tname = \"0Harry Brown\"\r\n"), std::string::npos);
}

#ifdef __linux__
// A disk that fills up in mid-run: the file-size limit makes the second block's write fail.
TEST_F(GenerationPresenterTest, WriteFailureInMidRunKeepsThePreviousFile) {
    writeBytes(leadersFile(), "previous");
    counts(20000, 0, 0);  // about 4 MB of entries
    // Declared outside the block so that the limit is lifted before the expectations run. The
    // limit applies to the whole process and would otherwise also cover what the test framework
    // writes.
    RunOutcome outcome{};
    {
        // 1 << 20 is 1 MiB, about a quarter of the output, so the failure comes after part of the
        // entries has been written.
        const machine_faults::FileSizeLimit limit(1 << 20);
        outcome = generate();
    }

    EXPECT_EQ(outcome, RunOutcome::WriteFailed);
    EXPECT_EQ(leaders(), "previous");
    EXPECT_EQ(folder.fileCount(), 1);
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_EQ(dialog.warnings[0].rfind("写入 Leaders.txt 失败", 0), 0u);
    EXPECT_FALSE(dialog.progressShown);
}
#endif

// The presenter words nothing itself beyond the catalog: a window table in another
// language is all it shows of a run.
TEST_F(GenerationPresenterTest, ShowsTheWindowTextsItIsHanded) {
    // Changes a copy of the Chinese table, so a text that is not replaced here would still show up
    // in Chinese.
    runview::RunTexts texts = runview::chineseRunTexts();
    texts.statusLand = u"writing land leaders";
    texts.statusDone = u"done";
    texts.tagWritesScript = u"{character} would write script into {name}";
    counts(1, 0, 0);
    // One presenter serves both runs below, so it must be usable again after a completed run.
    GenerationPresenter presenter(dialog.ops(), catalog::fullCatalog(), texts, random, codePage,
                                  leadersFile());
    ASSERT_EQ(presenter.generate().outcome, RunOutcome::Completed);
    EXPECT_EQ(dialog.loads.front(), "writing land leaders");
    EXPECT_EQ(dialog.loads.back(), "done");

    dialog.snapshot.countryTag = u"G=R";
    dialog.snapshot.allowCustomCountry = 1;
    EXPECT_EQ(presenter.generate().refusal, Refusal::TagWritesScript);
    // Both placeholders are filled in: {character} by the quoted character with its code point,
    // {name} by the file's name without its folder.
    EXPECT_EQ(dialog.warnings.back(), "“=”(U+003D) would write script into Leaders.txt");
}

// The run places itself once the dialog is read: with the counts as read, the first ID it
// takes is the run's, and a range taken meanwhile keeps the previous file.
TEST_F(GenerationPresenterTest, APlacedRunStartsWhereItWasPlacedAndIsCheckedBeforeTheReplace) {
    writeBytes(leadersFile(), "previous");
    counts(2, 1, 0);
    std::vector<std::optional<RunSpan>> asked;
    bool definedMeanwhile = true;
    const PlaceRun place = [&](std::optional<RunSpan> span) -> std::optional<PlacedRun> {
        asked.push_back(span);
        return PlacedRun{600000, [&] {
                             return definedMeanwhile
                                        ? FileFailure{FileFailureKind::RefusedBeforeReplace,
                                                      "600001 taken"}
                                        : FileFailure{};
                         }};
    };
    EXPECT_EQ(run().generate(kFirstLeaderId, place).outcome, RunOutcome::WriteFailed);
    ASSERT_EQ(asked.size(), 1u);
    ASSERT_TRUE(asked[0]);
    EXPECT_EQ(asked[0]->count, 3);
    EXPECT_EQ(dialog.saves, 1);  // the counts are read once, and any warning shown once
    EXPECT_EQ(leaders(), "previous");
    ASSERT_EQ(dialog.warnings.size(), 1u);
    EXPECT_NE(dialog.warnings[0].find("600001 taken"), std::string::npos) << dialog.warnings[0];
    EXPECT_EQ(dialog.warnings[0].find("系统错误"), std::string::npos);  // not the system's

    definedMeanwhile = false;
    EXPECT_EQ(run().generate(kFirstLeaderId, place).outcome, RunOutcome::Completed);
    EXPECT_EQ(entryIds(leaders()), (std::vector<long>{600000, 600001, 600002}));
}

TEST_F(GenerationPresenterTest, ARunThePlacementRefusesWritesNothing) {
    writeBytes(leadersFile(), "previous");
    counts(1, 0, 0);
    const PlaceRun refuse = [](std::optional<RunSpan>) -> std::optional<PlacedRun> {
        return std::nullopt;
    };
    EXPECT_EQ(run().generate(kFirstLeaderId, refuse).outcome, RunOutcome::Refused);
    EXPECT_EQ(leaders(), "previous");
    EXPECT_TRUE(dialog.warnings.empty());  // the placement has shown its own
}
