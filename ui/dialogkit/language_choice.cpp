/*
 * Settles the language a program starts in, from the command line, then the remembered setting,
 * then Chinese, and carries each later choice to everything that shows text. The start only reads
 * the settings; choose is what writes them. It switches the catalog and the platform's texts
 * before it runs the followers, so these find the new language in place.
 */
#include "dialogkit/language_choice.h"

#include <string>

namespace dialogkit {
namespace {

using leadercore::Language;

constexpr std::u16string_view kChineseCode = u"zh";
constexpr std::u16string_view kEnglishCode = u"en";

std::optional<Language> fromArgument(std::string_view value) {
    return languageFromCode(std::u16string(value.begin(), value.end()));
}

}  // namespace

std::u16string_view languageCode(Language language) {
    return leadercore::inLanguage(language, kChineseCode, kEnglishCode);
}

std::optional<Language> languageFromCode(std::u16string_view code) {
    if (code == kChineseCode) return Language::Chinese;
    if (code == kEnglishCode) return Language::English;
    return std::nullopt;
}

LanguageArgument languageArgument(int argc, const char* const* argv) {
    LanguageArgument result;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        std::optional<std::string_view> value;
        if (argument == kLanguageOption) {
            // The next argument is consumed as the value whatever it is, so "--lang --lang=en" is
            // invalid. A --lang at the very end gets an empty value, which matches no code.
            value = i + 1 < argc ? std::string_view(argv[++i]) : std::string_view();
        } else if (argument.starts_with(kLanguageOption) &&
                   argument.substr(kLanguageOption.size()).starts_with('=')) {
            value = argument.substr(kLanguageOption.size() + 1);
        }
        if (!value) continue;
        // The last --lang decides both fields: "--lang en --lang fr" ends with no language and
        // invalid set, "--lang fr --lang en" with English.
        result.language = fromArgument(*value);
        result.invalid = !result.language;
    }
    return result;
}

Language startLanguage(const LanguageArgument& argument, const UserSettings& settings) {
    if (argument.language) return *argument.language;
    if (const auto remembered = settings.read(kLanguageSetting)) {
        if (const auto language = languageFromCode(*remembered)) return *language;
    }
    return Language::Chinese;
}

Language startLanguage(int argc, const char* const* argv, const UserSettings& settings,
                       std::ostream& errors) {
    const LanguageArgument argument = languageArgument(argc, argv);
    if (argument.invalid) errors << kLanguageOption << " takes zh or en; it is left out\n";
    return startLanguage(argument, settings);
}

LanguageChoice::LanguageChoice(Language start, CatalogFor catalogFor, UserSettings& settings,
                               PlatformTexts& platformTexts)
    : current_(start),
      catalogFor_(catalogFor),
      catalog_(catalogFor(start)),
      settings_(settings),
      platformTexts_(platformTexts) {
    platformTexts_.use(start);
}

bool LanguageChoice::choose(Language language) {
    current_ = language;
    // Assigns into the same object, so references handed out by catalog() stay valid and show the
    // new texts.
    catalog_ = catalogFor_(language);
    platformTexts_.use(language);
    for (const Follower& follower : followers_) follower(language);
    return settings_.write(kLanguageSetting, languageCode(language));
}

}  // namespace dialogkit
