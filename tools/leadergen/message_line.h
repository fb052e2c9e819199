#pragma once
// Every message leadergen writes on standard error is one line that begins "leadergen: ",
// written to the stream in one piece: parallel runs that share a terminal or a log (make -j)
// then never cut into each other's lines.
#include <iosfwd>
#include <string_view>

namespace leadergen {

// Writes "leadergen: `text`" and a line feed; a line break inside `text` becomes "; ", so
// that the message stays one line whatever the system's or the parser's words hold.
void writeMessageLine(std::ostream& err, std::string_view text);

}  // namespace leadergen
