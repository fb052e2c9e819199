#pragma once
// Why the IDs of the listed folders could not be read, as data: leadergen words it in English
// on standard error, the windows in their language. A new kind is one more case in every
// switch that words one, and the build names each switch still missing it.
#include <string>

#include "files/file_failure.h"

namespace modids {

// Why a history/leaders file gives no IDs: its text does not parse as the game reads it.
enum class ScanFault {
    BlockNeverClosed,   // a top-level block is still open at the end; the line it opened on
    QuoteNeverClosed,   // a quoted text is still open at the end; the line it opened on
    StrayClosingBrace,  // a closing brace with no block open; its line
};

enum class ReadFailureKind {
    NoSuchFolder,  // a listed folder is not there, most likely mistyped
    CannotList,    // a folder on the way would not list: the system's words say why
    CannotRead,    // a leaders file would not read: `file` says why
    Unparsable,    // a leaders file does not parse: `fault` at `line`
};

struct ReadFailure {
    ReadFailureKind kind = ReadFailureKind::CannotRead;
    std::string where;  // the folder or file as messages name it (UTF-8, undecodable escaped)
    int line = 0;       // Unparsable: where, from 1
    ScanFault fault = ScanFault::BlockNeverClosed;  // Unparsable: what
    leadercore::FileFailure file;                   // CannotRead: the file's failure
    std::string system;                             // CannotList: the system's own words
};

}  // namespace modids
