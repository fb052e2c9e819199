#pragma once
// Which language a program's windows speak, and the user's choice of it: Chinese unless the
// command line (--lang zh|en) or the remembered choice says otherwise. Both programs keep
// one remembered choice; it is written only when the user chooses from a menu.
#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "dialogkit/platform_texts.h"
#include "dialogkit/user_settings.h"
#include "records/language.h"
#include "records/string_catalog.h"

namespace dialogkit {

inline constexpr std::string_view kLanguageSetting = "Language";
inline constexpr std::string_view kLanguageOption = "--lang";

// "zh" and "en", as the command line and the settings store spell them.
std::u16string_view languageCode(leadercore::Language language);
std::optional<leadercore::Language> languageFromCode(std::u16string_view code);

// What the command line asks for: nothing when it names no language, the language when
// --lang is followed by zh or en (as one argument with '=' or as the next one), and
// `invalid` when --lang names anything else or nothing.
struct LanguageArgument {
    std::optional<leadercore::Language> language;
    bool invalid = false;
};
LanguageArgument languageArgument(int argc, const char* const* argv);

// The language of a start: the command line's, else the remembered one, else Chinese.
leadercore::Language startLanguage(const LanguageArgument& argument, const UserSettings& settings);

// The same from a program's own arguments (those the toolkit left); a --lang that names no
// language is reported on `errors` and the start goes on as if it were not there.
leadercore::Language startLanguage(int argc, const char* const* argv, const UserSettings& settings,
                                   std::ostream& errors);

class LanguageChoice {
  public:
    using CatalogFor = const leadercore::StringCatalog& (*)(leadercore::Language);

    LanguageChoice(leadercore::Language start, CatalogFor catalogFor, UserSettings& settings,
                   PlatformTexts& platformTexts);
    LanguageChoice(const LanguageChoice&) = delete;
    LanguageChoice& operator=(const LanguageChoice&) = delete;

    // Both follow every choice: hand them to the services of the windows.
    const leadercore::Language& current() const { return current_; }
    const leadercore::StringCatalog& catalog() const { return catalog_; }

    // The user chose `language`: the catalog and the platform's texts switch to it and the
    // choice is remembered. False when the store refused it (the windows switch anyway).
    bool choose(leadercore::Language language);

    // Runs `follower` with the new language after each choice: for the program's own texts
    // that, like the catalog, must follow it.
    using Follower = std::function<void(leadercore::Language)>;
    void follow(Follower follower) { followers_.push_back(std::move(follower)); }

  private:
    leadercore::Language current_;
    CatalogFor catalogFor_;
    leadercore::StringCatalog catalog_;
    UserSettings& settings_;
    PlatformTexts& platformTexts_;
    std::vector<Follower> followers_;
};

}  // namespace dialogkit
