/*
 * Feeds settings file entries into a CLI11 app as if they had been given as options. Each key is
 * matched to a long option, checked for being allowed and for its shape, then run through the
 * option's own conversion. Refusals come back as text that starts with the file and line, and an
 * empty string means success.
 */
#include "settings_options.h"

#include <algorithm>

#include "english_reports.h"
#include "settings/settings_refusal_words.h"

namespace leadergen {

namespace {

std::string placeOf(const std::string& fileName, std::uint32_t line) {
    return fileName + ":" + std::to_string(line) + ": ";
}

// The option a key names; a key is a long name only, so "o" does not reach -o.
CLI::Option* namedOption(CLI::App& app, const std::string& key) {
    if (key.empty() || key.front() == '-') return nullptr;
    CLI::Option* option = app.get_option_no_throw("--" + key);
    if (!option) return nullptr;
    // CLI11's lookup can be looser than an exact match, for instance when an option ignores case,
    // so the key must also equal one of the long names.
    const std::vector<std::string>& names = option->get_lnames();
    return std::find(names.begin(), names.end(), key) != names.end() ? option : nullptr;
}

// CLI11 starts a refusal with the option's name, which the key already says.
std::string withoutOptionName(const std::string& text, const std::string& name) {
    // With the name "--land", "--land: bad value" becomes "bad value"; text without that prefix is
    // returned unchanged.
    const std::string prefix = name + ": ";
    return text.rfind(prefix, 0) == 0 ? text.substr(prefix.size()) : text;
}

}  // namespace

CLI::Option* commandLineOnly(CLI::Option* option) {
    return option->configurable(false);
}

// An option that already has a value is skipped, so the first source to set it wins. The plan
// relies on this by applying a country's table before the top-level entries.
std::string applySettings(CLI::App& app, const std::vector<leadercore::SettingEntry>& entries,
                          const std::string& fileName) {
    for (const leadercore::SettingEntry& entry : entries) {
        CLI::Option* option = namedOption(app, entry.key);
        if (!option) return placeOf(fileName, entry.line) + entry.key + ": no such setting";
        if (!option->get_configurable())
            return placeOf(fileName, entry.line) + entry.key +
                   ": says what leadergen does, not how; give it on the command line";
        // What the command line gives wins.
        if (option->count() > 0) continue;
        if (entry.list != (option->get_items_expected_max() > 1))
            return placeOf(fileName, entry.line) + entry.key +
                   (entry.list ? ": takes one value, not a list" : ": takes a list");
        try {
            // Running the callback at once makes a bad value throw here, while the entry's line is
            // still known for the message.
            option->add_result(entry.values);
            option->run_callback();
        } catch (const CLI::Error& error) {
            return placeOf(fileName, entry.line) + entry.key + ": " +
                   withoutOptionName(error.what(), "--" + entry.key);
        }
    }
    return {};
}

std::string settingsRefusalText(const leadercore::SettingsRefusal& refusal,
                                const std::string& fileName) {
    // A file that could not be read has no line to name, so this case comes first.
    if (refusal.failure.failed())
        return fileName + ": cannot be read: " + fileFailureText(refusal.failure);
    std::string text = placeOf(fileName, refusal.line);
    if (!refusal.key.empty()) text += refusal.key + ": ";
    return text + leadercore::englishSettingsRefusal(refusal);
}

}  // namespace leadergen
