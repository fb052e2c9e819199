/*
 * Tells the user how a run fares with its mod folders: waiting for them, locking and reading them,
 * and finding a range of free IDs. Most events become one message line on err_ at once.
 * definedMeanwhile and rereadFailed print nothing and return a FileFailure instead, so that their
 * reason can appear in the report of the unfinished write.
 */
#include "english_run_reporter.h"

#include <string>

#include "files/path_text.h"
#include "message_line.h"
#include "mods/lock_failure_words.h"
#include "mods/mod_folders.h"
#include "mods/read_failure_words.h"
#include "runs/generation_settings.h"

namespace leadergen {

namespace {

// Both ends are inclusive: 100 and 3 give "100-102". The count must be at least 1, since 0 would
// give "100-99".
std::string range(std::int64_t first, std::int64_t count) {
    return std::to_string(first) + "-" + std::to_string(first + count - 1);
}

}  // namespace

void EnglishRunReporter::waitingFor(const std::filesystem::path& folder) {
    writeMessageLine(err_, "waiting for another run over " + leadercore::pathText(folder));
}

void EnglishRunReporter::folderBusy(const std::string& folder) {
    writeMessageLine(err_, "another run kept " + folder + " locked; nothing was written");
}

void EnglishRunReporter::lockFailed(const modids::LockFailure& failure) {
    writeMessageLine(
        err_, "cannot lock " + modids::englishLockFailure(failure) + "; nothing was written");
}

void EnglishRunReporter::readFailed(const modids::ReadFailure& failure) {
    writeMessageLine(err_, modids::englishReadFailure(failure));
}

void EnglishRunReporter::placed(const modids::RangePlacement& placed, std::int64_t askedFirst,
                                std::int64_t count) {
    using Kind = modids::RangePlacement::Kind;
    switch (placed.kind) {
        case Kind::AsAsked:
            // A range that stays where it was asked for is worth a line only when the next free
            // one was requested; the count test keeps an empty run out of range().
            if (nextFree_ && count > 0)
                writeMessageLine(err_,
                                 "the run takes " + range(askedFirst, count) + ", free as asked");
            return;
        // `used` is dereferenced here and under Moved, so a placement of either kind must carry
        // the ID that is in the way.
        case Kind::Taken:
            writeMessageLine(err_, "the run's IDs " + range(askedFirst, count) + " hold " +
                                       std::to_string(placed.used->id) + ", already defined at " +
                                       modids::describePlace(*placed.used) +
                                       "; nothing was written");
            return;
        case Kind::NoFreeRange:
            writeMessageLine(err_, "no " + std::to_string(count) + " free IDs in a row from " +
                                       std::to_string(askedFirst) + " to " +
                                       std::to_string(leadercore::kHighestLeaderId) +
                                       "; nothing was written");
            return;
        case Kind::Moved:
            // Both ranges have the run's length: 3 IDs asked from 100 and placed at 110 are
            // reported as "100-102" and "110-112".
            writeMessageLine(err_, "IDs " + range(askedFirst, count) + " hold " +
                                       std::to_string(placed.used->id) + " (" +
                                       modids::describePlace(*placed.used) + "); the run takes " +
                                       range(placed.firstId, count) + ", the first free range");
            return;
    }
}

leadercore::FileFailure EnglishRunReporter::definedMeanwhile(const modids::IdPlace& used) {
    // The text gives only the reason and says nothing of the output file, because unwrittenText
    // adds the file's name and fate around it.
    return {leadercore::FileFailureKind::RefusedBeforeReplace,
            std::to_string(used.id) + " of the run's IDs was defined meanwhile, at " +
                modids::describePlace(used)};
}

leadercore::FileFailure EnglishRunReporter::rereadFailed(const modids::ReadFailure& failure) {
    return {leadercore::FileFailureKind::RefusedBeforeReplace, modids::englishReadFailure(failure)};
}

}  // namespace leadergen
