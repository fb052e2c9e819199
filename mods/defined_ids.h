#pragma once
// The leader IDs a history/leaders file defines: the keys of the top-level blocks
// `590000 = { ... }`. Keys inside blocks (dates, nested entries) and everything after `#`
// on a line are not IDs. The text is read as bytes, the way the game reads it: braces,
// `=` and `#` are structure wherever they stand outside a quoted string, whatever code
// page the bytes around them belong to, and a quoted string ends at the next `"`. Line
// ends may be CRLF or LF.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "mods/read_failure.h"

namespace modids {

struct DefinedId {
    std::int64_t id;
    int line;  // counted from 1
};

struct ScanError {
    int line;
    ScanFault fault;
};

struct DefinedIds {
    std::vector<DefinedId> ids;      // in the order of the file
    std::optional<ScanError> error;  // the file does not parse; `ids` is then incomplete
};

DefinedIds scanDefinedIds(std::string_view bytes);

}  // namespace modids
