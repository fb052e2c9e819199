/*
 * Stores named settings as name=value lines in one UTF-8 file. Nothing is cached: each read parses
 * the whole file, and each change loads every setting, alters the map and has store write them all
 * back through an atomic writer. Lines that parsed leaves out therefore disappear with the next
 * successful change. An empty path, which settingsFileFor returns when it finds no folder, means
 * no settings and refused writes.
 */
#include "dialogkit/settings_file.h"

#include <system_error>

#include "files/atomic_file.h"
#include "files/input_file.h"
#include "records/utf.h"

namespace dialogkit {
namespace {

constexpr char kSeparator = '=';
constexpr char kEscape = '\\';
constexpr char kFileName[] = "settings.conf";
constexpr char kDefaultConfigFolder[] = ".config";

std::string escaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (const char c : value) {
        // A raw line break would end the setting's line in parsed, so it becomes two characters.
        // The backslash itself is doubled to keep a typed \n apart from a real break.
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == kEscape) {
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != kEscape || i + 1 == value.size()) {
            out += value[i];
            continue;
        }
        // Stepping over the escaped character keeps pairs together: backslash, backslash, n gives
        // a backslash and an n, not a line break. An unknown escape such as \q gives just the q.
        const char next = value[++i];
        out += next == 'n' ? '\n' : next == 'r' ? '\r' : next;
    }
    return out;
}

// Lines that are no `name=value` with a plain name, or whose value is no valid UTF-8,
// are left out: a damaged line loses its own setting only.
std::map<std::string, std::u16string> parsed(std::string_view text) {
    std::map<std::string, std::u16string> values;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const auto line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Only the first '=' separates, so values may hold more of them: "a=b=c" has the value
        // "b=c".
        const auto separator = line.find(kSeparator);
        if (separator == std::string_view::npos) continue;
        const auto name = line.substr(0, separator);
        const auto value = unescaped(line.substr(separator + 1));
        const auto decoded = leadercore::fromUtf8(value);
        if (!isUserSettingName(name) || leadercore::toUtf8(decoded) != value) continue;
        // A name that occurs twice keeps its last value.
        values[std::string(name)] = decoded;
    }
    return values;
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path file) : file_(std::move(file)) {}

std::map<std::string, std::u16string> SettingsFile::load() const {
    if (file_.empty()) return {};
    const auto text = leadercore::readWholeInputFile(file_, kLargestFile);
    return text ? parsed(*text) : std::map<std::string, std::u16string>{};
}

std::optional<std::u16string> SettingsFile::read(std::string_view name) const {
    const auto values = load();
    const auto found = values.find(std::string(name));
    if (found == values.end()) return std::nullopt;
    return found->second;
}

bool SettingsFile::write(std::string_view name, std::u16string_view value) {
    if (file_.empty() || !isUserSettingName(name)) return false;
    auto values = load();
    values[std::string(name)] = std::u16string(value);
    return store(values);
}

bool SettingsFile::replaceGroup(std::string_view prefix, const Group& group) {
    if (file_.empty()) return false;
    // All names are checked before anything is loaded, so one bad entry refuses the whole group
    // and leaves the file as it was.
    for (const auto& entry : group) {
        if (!inGroup(entry.first, prefix) || !isUserSettingName(entry.first)) return false;
    }
    auto values = load();
    // The insert below leaves existing keys alone, so the old values must go first. Stored
    // settings that the new group lacks vanish too, and an empty group clears the prefix.
    std::erase_if(values, [prefix](const auto& stored) { return inGroup(stored.first, prefix); });
    values.insert(group.begin(), group.end());
    return store(values);
}

bool SettingsFile::store(const std::map<std::string, std::u16string>& values) {
    std::string text;
    for (const auto& [key, kept] : values) {
        // A value that would not read back (no UTF-16 text) is refused instead of being
        // lost at the next start.
        const std::string encoded = leadercore::toUtf8(kept);
        if (leadercore::fromUtf8(encoded) != kept) return false;
        text += key;
        text += kSeparator;
        text += escaped(encoded);
        text += '\n';
    }
    // A file the reader would take for damaged loses every setting: the write that would
    // make one is refused, and the file keeps what it had.
    if (text.size() > kLargestFile) return false;
    // The error needs no check here: if the folder is still missing, opening the file in it fails
    // and store returns false.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    leadercore::AtomicFileWriter writer(file_);
    if (!writer.open()) return false;
    writer.buffer() = std::move(text);
    return writer.commit();
}

std::filesystem::path settingsFileFor(std::u16string_view family, const char* xdgConfigHome,
                                      const char* home) {
    // Null, empty and relative values are all passed over.
    const auto absolute = [](const char* folder) {
        return folder != nullptr && std::filesystem::path(folder).is_absolute();
    };
    std::filesystem::path base;
    if (absolute(xdgConfigHome)) {
        base = xdgConfigHome;
    } else if (absolute(home)) {
        base = std::filesystem::path(home) / kDefaultConfigFolder;
    } else {
        return {};
    }
    // With only home set, to /home/u, and the family "x", this gives
    // /home/u/.config/x/settings.conf.
    return base / std::filesystem::path(leadercore::toUtf8(family)) / kFileName;
}

}  // namespace dialogkit
