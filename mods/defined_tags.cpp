/*
 * Collects country tags by finding each folder's countries.txt, cutting it into lines and keeping
 * the key of each line that has the form of a tag entry. Names are matched without regard to case,
 * and whatever cannot be listed or read adds nothing. Tags defined twice appear twice.
 */
#include "mods/defined_tags.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "files/input_file.h"
#include "mods/mod_folders.h"

namespace modids {

namespace fs = std::filesystem;

namespace {

// countries.txt lists a few hundred lines; anything far larger is no such list.
constexpr std::uint64_t kCountriesFileLimit = 16 * 1024 * 1024;

// The carriage return counts as a blank, which removes what a CRLF line end leaves after the split
// at the line feed.
constexpr std::string_view kBlanks = " \t\r\f\v";

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // A character other than a blank exists by now, so the backward search cannot fail.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool isTagCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// The tag a line defines, or empty.
std::string_view tagOfLine(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    // The empty tests come first because front() needs a character. Only the opening quote is
    // checked, not the closing one.
    if (key.empty() || value.empty() || value.front() != '"') return {};
    for (const char c : key)
        if (!isTagCharacter(c)) return {};
    // The result is a view into the caller's bytes and lives no longer than they do.
    return key;
}

// The entries of `folder` named `name` in any case, in name order.
std::vector<fs::path> namedEntries(const fs::path& folder, std::string_view name) {
    // Where file names are case-sensitive, `common` and `Common` can stand side by side, so all
    // matches are returned. Sorting is needed because a directory iterator promises no order.
    std::vector<fs::path> found;
    std::error_code failure;
    for (fs::directory_iterator it(folder, failure), end; !failure && it != end;
         it.increment(failure))
        if (namedIgnoringCase(it->path(), name)) found.push_back(it->path());
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::vector<std::u16string> scanDefinedTags(std::string_view bytes) {
    std::vector<std::u16string> tags;
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        // Without a `#` the search gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        if (const std::string_view tag = tagOfLine(line); !tag.empty())
            tags.emplace_back(tag.begin(), tag.end());
        // After a last line without a line feed this lands one past the size, which ends the loop.
        at = end + 1;
    }
    return tags;
}

std::vector<std::u16string> readModTags(const std::vector<fs::path>& folders) {
    std::vector<std::u16string> tags;
    for (const fs::path& folder : folders)
        for (const fs::path& common : namedEntries(folder, "common"))
            for (const fs::path& file : namedEntries(common, "countries.txt"))
                if (const auto bytes = leadercore::readWholeInputFile(file, kCountriesFileLimit)) {
                    std::vector<std::u16string> defined = scanDefinedTags(*bytes);
                    tags.insert(tags.end(), defined.begin(), defined.end());
                }
    return tags;
}

}  // namespace modids
