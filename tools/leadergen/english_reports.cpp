/*
 * Builds the English text for refused requests, failed writes and builder messages; it returns
 * strings and prints nothing. refusalText words the plan's refusal, filling in values from both
 * the refusal and the request. unwrittenText words the writer's outcome and takes the cause from
 * reasonText, which chooses between the system's words and kindText. An outcome that is no
 * failure, or a kind without words of its own, gives empty text, so an empty result means there is
 * nothing to say.
 */
#include "english_reports.h"

#include <string_view>
#include <vector>

#include "catalog/catalogs.h"
#include "files/path_text.h"
#include "records/catalog_numbers.h"
#include "records/utf.h"
#include "runs/country_tag.h"

namespace leadergen {

namespace {

using leadercore::FileFailureKind;
using leadercore::Refusal;

std::string decimal(std::int64_t value) {
    return std::to_string(value);
}

// A character as the user should see it: itself, quoted, and its code point.
std::string characterText(char32_t character) {
    // A code point above U+FFFF takes two UTF-16 units, so the callback gathers them in a string;
    // a single char16_t could hold only half of it.
    std::u16string unit;
    leadercore::putUtf16(character, [&unit](char16_t u) { unit.push_back(u); });
    return "'" + leadercore::toUtf8(unit) + "' (" +
           leadercore::toUtf8(leadercore::codePointText(character)) + ")";
}

// How many near tags a refused tag's report names.
constexpr std::size_t kClosestTagsNamed = 3;

std::string closestTagsText(const leadercore::GenerationRequest& s) {
    // The request's own mod tags are passed along with the catalog's range, so a near miss of a
    // mod's tag can be suggested too.
    const std::vector<std::u16string> closest = leadercore::closestCountryTags(
        catalog::fullCatalog(), s.countryTag, catalog::full::kCountryTagFirst,
        catalog::full::kCountryTagLast, s.modTags, kClosestTagsNamed);
    std::string text;
    for (const std::u16string& tag : closest) {
        if (!text.empty()) text += ", ";
        text += leadercore::toUtf8(tag);
    }
    return text;
}

// The three kinds that break have no sentence here and give an empty view. The returned views
// point at string literals, so they stay valid after the call.
std::string_view kindText(FileFailureKind kind) {
    switch (kind) {
        case FileFailureKind::None:
        case FileFailureKind::RefusedBeforeReplace:
        case FileFailureKind::Other:
            break;
        case FileFailureKind::EmptyName:
            return "no file name was given";
        case FileFailureKind::Folder:
            return "it is a folder, not a file";
        case FileFailureKind::NotRegularFile:
            return "it is no regular file (a device, a pipe or a socket) and is never replaced";
        case FileFailureKind::NoPermission:
            return "no permission to write the file or its folder";
        case FileFailureKind::ReadOnlyFileSystem:
            return "the drive or file system is read-only";
        case FileFailureKind::DiskFull:
            return "no space left on the disk";
        case FileFailureKind::FileTooLarge:
            return "the file grew larger than allowed";
        case FileFailureKind::IoError:
            return "the device failed to read or write";
        case FileFailureKind::FolderMissing:
            return "a folder on the way does not exist";
        case FileFailureKind::NameTooLong:
            return "the name or the path is too long";
        case FileFailureKind::InUse:
            return "another program holds the file";
        case FileFailureKind::NoWorkingFolder:
            return "the system could not give the folder leadergen was started in (its path is "
                   "too long); the file is written nowhere else";
    }
    return {};
}

// The system's own words where it gave any, which users and scripts already know;
// otherwise the kind of failure in English. A file in use leads with that: the system may
// only have said "access denied", which reads as write protection.
std::string reasonText(const leadercore::FileFailure& failure) {
    // With the system text "access denied" this gives "another program holds the file (access
    // denied)"; without any, the last return gives the first part alone.
    if (failure.kind == FileFailureKind::InUse && !failure.systemText.empty())
        return std::string(kindText(failure.kind)) + " (" + failure.systemText + ")";
    // A RefusedBeforeReplace failure gets its words here: kindText has none for it, so
    // EnglishRunReporter puts the whole reason into the failure it returns.
    if (!failure.systemText.empty()) return failure.systemText;
    return std::string(kindText(failure.kind));
}

// A count below zero, by its option: that option is what the user has to change.
std::string negativeCountText(const leadercore::GenerationRequest& s) {
    // The first count below zero wins, in the order land, air, sea: with --air -2 and --sea -7
    // only --air is named. The result is empty when no count is negative, and refusalText tests
    // for that before falling back to its own sentence.
    const struct {
        const char* option;
        std::int32_t count;
    } counts[] = {{"--land", s.landCount}, {"--air", s.airCount}, {"--sea", s.seaCount}};
    for (const auto& c : counts) {
        if (c.count < 0)
            return std::string(c.option) + " " + decimal(c.count) +
                   " is negative: a count is 0 to " + decimal(leadercore::kRunRoom);
    }
    return {};
}

}  // namespace

std::string fileFailureText(const leadercore::FileFailure& failure) {
    return reasonText(failure);
}

std::string displayName(const std::filesystem::path& path) {
    return leadercore::pathText(path);
}

std::string refusalText(const leadercore::RunRefusal& refusal,
                        const leadercore::GenerationRequest& s) {
    switch (refusal.check) {
        case Refusal::None:
            break;
        case Refusal::TotalBelowZero:
            // Counts of -5, 2 and 0 add up to -3, but the report names "--land -5", which the user
            // can find on the command line. The sentence about the total is left for a request
            // without a negative count.
            if (const std::string negative = negativeCountText(s); !negative.empty())
                return negative;
            return "the leader counts add up to " + decimal(refusal.total) + ", less than zero";
        case Refusal::CountsOutOfRange:
            // A negative count can hide behind a sum that is not negative: 10, -4 and 0 make 6.
            // The refusal's `negativeCount` tells this case from a run that is simply too long,
            // which gets the sentence about room below.
            if (const std::string negative = negativeCountText(s);
                refusal.negativeCount && !negative.empty())
                return negative;
            // Two limits are named because they can differ: `room` is what is left from this first
            // ID, while kRunRoom is the most a run may hold wherever it starts.
            return "the counts make " + decimal(refusal.total) + " leaders, more than the " +
                   decimal(refusal.room) + " IDs a run from " + decimal(s.firstId) +
                   " has room for: a run holds at most " + decimal(leadercore::kRunRoom) +
                   " leaders and ends at " + decimal(leadercore::kHighestLeaderId) +
                   " at the latest";
        case Refusal::TagEmpty:
            return "--country must hold more than blanks and the marks trimmed from its ends";
        case Refusal::TagUnknown:
            return "the country tag '" + leadercore::toUtf8(s.countryTag) +
                   "' is not one of the game's or a listed mod's (closest: " + closestTagsText(s) +
                   "); pass --custom-country to accept it";
        case Refusal::EnterCounts:
            return "give the numbers of leaders with --land, --air and --sea";
        case Refusal::TagWritesScript:
            // The code point matters here: a control character or a blank would show little or
            // nothing between the quotes.
            return "--country holds " + characterText(refusal.character) +
                   "; a tag must not hold control characters, quotes, braces, '=', '#' or "
                   "blanks";
        case Refusal::NothingToGenerate:
            return "nothing to generate: all three counts are 0 (--land, --air, --sea); nothing "
                   "was written, the previous file is kept";
    }
    return {};
}

std::string unwrittenText(const leadercore::LeadersWriteOutcome& written,
                          const std::filesystem::path& file, leadercore::CodePage page) {
    const std::string name = displayName(file);
    // Completed and Refused give empty text; the other outcomes name the file and say that the
    // previous one is kept.
    switch (written.outcome) {
        case leadercore::RunOutcome::Completed:
        case leadercore::RunOutcome::Refused:
            break;
        case leadercore::RunOutcome::CannotCreate:
            return "cannot create " + name + ": " + reasonText(written.failure) +
                   "; nothing was written, the previous file is kept";
        case leadercore::RunOutcome::WriteFailed:
            return "writing " + name + " failed: " + reasonText(written.failure) +
                   "; the previous file is kept";
        case leadercore::RunOutcome::Unrepresentable:
            // The leader and the character come from the outcome, but the code page does not: the
            // caller must pass the page the run was written in, or the report names the wrong one.
            return "leader " + decimal(written.leaderId) + " holds " +
                   characterText(written.character) + ", which the code page " +
                   leadercore::codePageName(page) + " cannot hold; " + name +
                   " was not written, the previous file is kept";
    }
    return {};
}

std::string builderMessageText(std::uint16_t message) {
    // Every other message number shares the second sentence, which carries the number so that they
    // can be told apart.
    if (message == catalog::full::kMsgRandomFailed)
        return "the system's random service failed; 0 stands for that value";
    return "a leader type outside land, air and sea (message " + decimal(message) + ")";
}

}  // namespace leadergen
