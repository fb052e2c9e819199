#pragma once
// A settings file: TOML whose keys are leadergen's long option names and whose values are
// written as on the command line. Top-level keys are one run's settings; a table named by
// a country tag holds that country's own settings in a plan. This layer reads and writes
// the file's shape only; which keys exist and what their values mean is decided by the
// program that reads them, from its own options.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/file_failure.h"

namespace leadercore {

struct SettingEntry {
    std::string key;
    // Each value as the command line would give it: numbers in decimal, true or false. A
    // list gives one value per element.
    std::vector<std::string> values;
    bool list = false;
    std::uint32_t line = 0;  // where the key stands, from 1
};

struct SettingsTable {
    std::string name;
    std::uint32_t line = 0;
    std::vector<SettingEntry> entries;  // in the file's order
};

struct SettingsDocument {
    std::vector<SettingEntry> entries;  // the top-level keys, in the file's order
    std::vector<SettingsTable> tables;  // in the file's order
};

// Why a file's text is no settings file. A new kind is one more case in every switch that
// words one, and the build names each switch still missing it.
enum class SettingsRefusalKind {
    NotToml,       // the TOML reader refused the text: `parserWords` say why
    NotAValue,     // a key's value is no number, text, true or false, nor a list of those
    TableInTable,  // a table holds a table
};

// Why a file gave no document: it could not be read (`failure`), or its text is no
// settings file (`line`, `kind` and, for a key, `key`).
struct SettingsRefusal {
    FileFailure failure;
    std::uint32_t line = 0;
    std::string key;  // the key concerned, when there is one
    SettingsRefusalKind kind = SettingsRefusalKind::NotToml;
    std::string parserWords;  // NotToml: the TOML reader's own words, in English
};

struct SettingsRead {
    std::optional<SettingsDocument> document;
    SettingsRefusal refusal;
};

// Settings files are small; anything larger is no settings file.
inline constexpr std::uint64_t kSettingsFileLimit = 1024 * 1024;

SettingsRead parseSettingsText(std::string_view text);
SettingsRead readSettingsFile(const std::filesystem::path& file);

// The document as TOML text (UTF-8, LF line ends), which parseSettingsText reads back to
// the same entries. A value that is a decimal number within TOML's integers is written as
// one, true and false as booleans, anything else as a string.
std::string settingsFileText(const SettingsDocument& document);

}  // namespace leadercore
