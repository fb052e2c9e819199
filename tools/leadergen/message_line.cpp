/*
 * Builds the whole prefixed line in a local string, then hands it to the stream with one write and
 * one flush.
 */
#include "message_line.h"

#include <ostream>
#include <string>

namespace leadergen {

namespace {
constexpr std::string_view kPrefix = "leadergen: ";
constexpr std::string_view kLineBreakInText = "; ";
}  // namespace

void writeMessageLine(std::ostream& err, std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    std::string line(kPrefix);
    for (const char c : text) {
        // Dropping it makes CRLF count as one break: "a\r\nb\n" comes out as "leadergen: a; b".
        if (c == '\r') continue;
        if (c == '\n')
            line += kLineBreakInText;
        else
            line += c;
    }
    line += '\n';
    err.write(line.data(), static_cast<std::streamsize>(line.size()));
    err.flush();
}

}  // namespace leadergen
