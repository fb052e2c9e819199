#pragma once
// The leader IDs a history/leaders file defines: the keys of the top-level blocks
// `590000 = { ... }`. Keys inside blocks (dates, nested entries) and everything after `#`
// on a line are not IDs. The text is read as bytes, so Windows-1252 and GBK files need no
// decoding; line ends may be CRLF or LF.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modids {

struct DefinedId {
    std::int64_t id;
    int line;  // counted from 1
};

struct ScanError {
    int line;
    std::string reason;
};

struct DefinedIds {
    std::vector<DefinedId> ids;      // in the order of the file
    std::optional<ScanError> error;  // the file does not parse; `ids` is then incomplete
};

DefinedIds scanDefinedIds(std::string_view bytes);

}  // namespace modids
