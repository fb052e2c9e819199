/*
 * Builds the names of temporary files and takes them apart again to find which process made one.
 * temporaryName() and temporaryOwner() share prefixFor() and the suffix, so a change to the form
 * of the name must be made on both sides. removeIfLeftover() deletes only after the name, the
 * owner and the kind of file have all been checked.
 */
#include "files/temporary_names.h"

#include <string>
#include <system_error>

#include "platform/file_ops.h"

namespace leadercore {

namespace {

using NativeString = std::filesystem::path::string_type;
using NativeChar = std::filesystem::path::value_type;

// More digits than any process id has: such a name is not one of ours.
constexpr std::size_t kMaxIdDigits = 10;
constexpr NativeChar kDot = '.';

NativeString nativeOf(const char* ascii) {
    NativeString text;
    for (; *ascii != '\0'; ++ascii) text.push_back(static_cast<NativeChar>(*ascii));
    return text;
}

NativeString prefixFor(const std::filesystem::path& file) {
    const std::filesystem::path name = file.filename();
    return NativeString(1, kDot) + name.native() + kDot;
}

const NativeString& suffix() {
    static const NativeString text = nativeOf(".tmp");
    return text;
}

// Leaves `pos` at the first character not taken. An eleventh digit stays unread, so the caller's
// test for a dot or the end rejects the name. No digit at all gives false.
bool readNumber(const NativeString& text, std::size_t& pos, unsigned long& value) {
    const std::size_t begin = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' &&
           pos - begin < kMaxIdDigits) {
        value = value * 10 + static_cast<unsigned long>(text[pos] - '0');
        ++pos;
    }
    return pos > begin;
}

}  // namespace

std::filesystem::path folderOfFile(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // A bare name has an empty parent, which a directory iterator cannot open.
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::filesystem::path temporaryName(const std::filesystem::path& file, unsigned long process,
                                    int attempt) {
    // The += below adds to the name without a separator: "a/b.txt" with process 12 and attempt 0
    // gives "a/.b.txt.12.0.tmp".
    std::filesystem::path name = file.parent_path() / prefixFor(file);
    name += std::to_string(process) + "." + std::to_string(attempt) + ".tmp";
    return name;
}

std::optional<unsigned long> temporaryOwner(const std::filesystem::path& candidate,
                                            const std::filesystem::path& file) {
    const NativeString name = candidate.filename().native();
    const NativeString prefix = prefixFor(file);
    // The length is tested first, so the subtractions below cannot wrap and the middle has at
    // least one character.
    if (name.size() <= prefix.size() + suffix().size() ||
        name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix().size(), suffix().size(), suffix()) != 0)
        return std::nullopt;
    // For file "b.txt", ".b.txt.12.0.tmp" leaves "12.0". For file "a", the name ".a.b.12.0.tmp"
    // leaves "b.12.0", which starts with no digit, so a file made for "a.b" is not taken for one
    // of "a".
    const NativeString middle =
        name.substr(prefix.size(), name.size() - prefix.size() - suffix().size());
    std::size_t pos = 0;
    unsigned long process = 0;
    unsigned long attempt = 0;
    if (!readNumber(middle, pos, process) || pos >= middle.size() || middle[pos] != kDot)
        return std::nullopt;
    ++pos;
    if (!readNumber(middle, pos, attempt) || pos != middle.size()) return std::nullopt;
    return process;
}

bool namedLikeATemporary(const std::filesystem::path& candidate) {
    const NativeString name = candidate.filename().native();
    // A coarse test that needs no target file; temporaryOwner() still decides whose the name is.
    return name.size() > 1 + suffix().size() && name.front() == kDot &&
           name.compare(name.size() - suffix().size(), suffix().size(), suffix()) == 0;
}

void removeIfLeftover(const std::filesystem::directory_entry& entry,
                      const std::filesystem::path& file) {
    const std::optional<unsigned long> owner = temporaryOwner(entry.path(), file);
    // Files of this process may still be in use by another writer in it. An id now held by another
    // running process also keeps the file.
    if (!owner || *owner == platform::processId() || platform::processAlive(*owner)) return;
    // A regular file only: anything else of that name was not made by a writer.
    std::error_code error;
    // is_regular_file() follows symbolic links, so a link to a regular file has to be ruled out
    // separately.
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) return;
    platform::removeFile(entry.path());
}

void removeLeftoverTemporaries(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folderOfFile(file), error);
    if (error) return;
    for (const std::filesystem::directory_entry& entry : entries) removeIfLeftover(entry, file);
}

}  // namespace leadercore
