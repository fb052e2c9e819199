/*
 * Joins the place a failure names with one clause for its cause: the system's own text for listing
 * and reading faults, a fixed phrase for a parse fault.
 */
#include "mods/read_failure_words.h"

namespace modids {

namespace {

const char* englishFault(ScanFault fault) {
    // There is no default, so a compiler that checks enum switches can point out a missing fault.
    switch (fault) {
        case ScanFault::BlockNeverClosed:
            return "the block opened on this line is never closed";
        case ScanFault::QuoteNeverClosed:
            return "the quoted text opened on this line is never closed";
        case ScanFault::StrayClosingBrace:
            return "a closing brace with no block open";
    }
    return "";  // no fault outside the enum is ever found
}

}  // namespace

std::string englishReadFailure(const ReadFailure& failure) {
    switch (failure.kind) {
        case ReadFailureKind::NoSuchFolder:
            return failure.where + ": no such folder";
        case ReadFailureKind::CannotList:
            return failure.where + ": " + failure.system;
        case ReadFailureKind::CannotRead:
            return failure.where + ": " + failure.file.systemText;
        case ReadFailureKind::Unparsable:
            return failure.where + ":" + std::to_string(failure.line) + ": " +
                   englishFault(failure.fault);
    }
    return failure.where;  // no kind outside the enum is ever made
}

}  // namespace modids
