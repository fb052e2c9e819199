// Which language a start speaks, and the user's choice of it.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "dialogkit/settings_file.h"
#include "sample_dialog.h"
#include "temp_folder.h"

namespace {

using dialogkit::LanguageArgument;
using leadercore::Language;

// Keeps the languages in the order they arrive, so a test can check both the first one handed over
// and, with back(), the latest.
class RecordingPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(Language language) override { used.push_back(language); }
    std::vector<Language> used;
};

// Gives the same catalog for either language: these tests look at which language is current, not
// at the texts it shows.
const leadercore::StringCatalog& sampleCatalog(Language) {
    return sample::catalog();
}

TEST(LanguageArgument, ReadsLangWithItsValueAsOneArgumentOrTwo) {
    struct Case {
        std::vector<const char*> args;
        std::optional<Language> language;
        bool invalid;
    };
    // With two --lang arguments the last wins. A missing, empty or unknown value sets invalid and
    // leaves the language empty, while --language and a bare "en" are passed over without being
    // invalid.
    const Case cases[] = {
        {{"prog"}, std::nullopt, false},
        {{"prog", "--lang", "en"}, Language::English, false},
        {{"prog", "--lang=zh"}, Language::Chinese, false},
        {{"prog", "--lang", "zh", "--lang", "en"}, Language::English, false},
        {{"prog", "--lang", "fr"}, std::nullopt, true},
        {{"prog", "--lang"}, std::nullopt, true},
        {{"prog", "--lang="}, std::nullopt, true},
        {{"prog", "--language", "en"}, std::nullopt, false},
        {{"prog", "en"}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        // The first entry stands for the program's name, as in main, but no null pointer follows
        // the last one. For {"prog", "--lang"} the count is 2, so the search for a value has to
        // stop at the count.
        const LanguageArgument got =
            dialogkit::languageArgument(static_cast<int>(c.args.size()), c.args.data());
        // The argument count is printed to help find the failing row; several rows share a count,
        // so it narrows the search rather than naming the row.
        EXPECT_EQ(got.language, c.language) << c.args.size();
        EXPECT_EQ(got.invalid, c.invalid) << c.args.size();
    }
}

TEST(StartLanguage, TheCommandLineWinsThenTheRememberedChoiceThenChinese) {
    dialogkit::MemoryUserSettings nothing;
    dialogkit::MemoryUserSettings english;
    english.write(dialogkit::kLanguageSetting, u"en");
    // A stored word that names no language has to act like an empty store, so a damaged setting
    // still gives a start in Chinese.
    dialogkit::MemoryUserSettings damaged;
    damaged.write(dialogkit::kLanguageSetting, u"klingon");
    EXPECT_EQ(dialogkit::startLanguage({}, nothing), Language::Chinese);
    EXPECT_EQ(dialogkit::startLanguage({}, english), Language::English);
    EXPECT_EQ(dialogkit::startLanguage({}, damaged), Language::Chinese);
    // The remembered choice is English here, so a Chinese result can come only from the command
    // line or from ignoring the store; the next line tries the opposite, where English cannot be
    // the default.
    EXPECT_EQ(dialogkit::startLanguage({Language::Chinese, false}, english), Language::Chinese);
    EXPECT_EQ(dialogkit::startLanguage({Language::English, false}, nothing), Language::English);
}

TEST(StartLanguage, ALangThatNamesNoLanguageIsReportedAndLeftOut) {
    dialogkit::MemoryUserSettings english;
    english.write(dialogkit::kLanguageSetting, u"en");
    const char* args[] = {"prog", "--lang", "de"};
    std::ostringstream errors;
    // The remembered English separates two outcomes: leaving out "de" goes on to the stored
    // choice, whereas dropping straight to the default would give Chinese.
    EXPECT_EQ(dialogkit::startLanguage(3, args, english, errors), Language::English);
    EXPECT_EQ(errors.str(), "--lang takes zh or en; it is left out\n");
}

TEST(LanguageChoice, AStartWritesNothingAndAChoiceIsRemembered) {
    dialogkit::MemoryUserSettings settings;
    RecordingPlatformTexts platform;
    dialogkit::LanguageChoice choice(Language::English, &sampleCatalog, settings, platform);
    EXPECT_EQ(choice.current(), Language::English);
    // The constructor itself hands the language to the platform, exactly once, so a window opened
    // before any choice already has matching platform texts.
    EXPECT_EQ(platform.used, std::vector<Language>{Language::English});
    // A language that a start was merely given must not become the remembered one; otherwise a
    // single run with --lang would change later starts.
    EXPECT_EQ(settings.writes(), 0);

    EXPECT_TRUE(choice.choose(Language::Chinese));
    EXPECT_EQ(choice.current(), Language::Chinese);
    EXPECT_EQ(settings.read(dialogkit::kLanguageSetting), u"zh");
    EXPECT_EQ(platform.used.back(), Language::Chinese);
}

// A store that refuses the write (a read-only configuration folder) still lets the
// windows switch; the next start simply does not know the choice.
TEST(LanguageChoice, ARefusedWriteStillSwitches) {
    dialogkit::MemoryUserSettings settings;
    settings.refuseWrites(true);
    RecordingPlatformTexts platform;
    dialogkit::LanguageChoice choice(Language::Chinese, &sampleCatalog, settings, platform);
    // The result tells whether the choice was stored, not whether the switch took place: here it
    // is false, yet the checks below find both the current language and the platform in English.
    EXPECT_FALSE(choice.choose(Language::English));
    EXPECT_EQ(choice.current(), Language::English);
    EXPECT_EQ(platform.used.back(), Language::English);
}

}  // namespace

namespace {

// Two starts of a program (or one of each program) through the Linux store: the second
// speaks what the user chose in the first.
TEST(LanguageChoice, TheNextStartSpeaksTheChosenLanguage) {
    TempFolder folder;
    // The folder between the temporary one and the file does not exist yet, so the first write has
    // to create it as well.
    const std::filesystem::path file = folder.path() / "Marvex" / "settings.conf";
    RecordingPlatformTexts platform;
    {
        // The inner scope ends the first store and its choice before the second store is made, so
        // the English found below must have come through the file.
        dialogkit::SettingsFile settings(file);
        dialogkit::LanguageChoice first(dialogkit::startLanguage({}, settings), &sampleCatalog,
                                        settings, platform);
        EXPECT_EQ(first.current(), Language::Chinese);
        // Checked before the choice is made: building the store, asking it for the start language
        // and constructing the choice must not create the file.
        EXPECT_FALSE(std::filesystem::exists(file));
        first.choose(Language::English);
    }
    dialogkit::SettingsFile settings(file);
    EXPECT_EQ(dialogkit::startLanguage({}, settings), Language::English);
    EXPECT_EQ(readBytes(file), "Language=en\n");
}

}  // namespace
