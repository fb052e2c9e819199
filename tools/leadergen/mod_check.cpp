/*
 * Prints the index's duplicate IDs with their places, then a one-line summary on the error stream,
 * and turns the result into an exit status.
 */
#include "mod_check.h"

#include <cerrno>
#include <ostream>
#include <string>

#include "exit_codes.h"
#include "message_line.h"
#include "standard_output.h"

namespace leadergen {

int reportDuplicateIds(const modids::IdIndex& index, int filesRead, std::ostream& out,
                       std::ostream& err) {
    const std::vector<modids::DuplicateId> duplicates = index.duplicates();
    errno = 0;
    for (const modids::DuplicateId& duplicate : duplicates) {
        out << duplicate.id << " is defined " << duplicate.places.size() << " times:\n";
        for (const modids::IdPlace& place : duplicate.places)
            out << "  " << modids::describePlace(place) << "\n";
    }
    // The list is flushed before the summary is written, so a failed write returns the I/O status
    // and no summary follows a list that was cut short.
    if (!flushStandardOutput(out, err, "the list")) return kExitIoFailure;
    writeMessageLine(err,
                     std::to_string(index.size()) + " leader IDs in " + std::to_string(filesRead) +
                         " files, " + std::to_string(duplicates.size()) +
                         (duplicates.size() == 1 ? " ID" : " IDs") + " defined more than once");
    // With no duplicates the list is empty, the summary says "0 IDs", and the status is success.
    return duplicates.empty() ? kExitSuccess : kExitDuplicates;
}

}  // namespace leadergen
