/*
 * Forces the buffered bytes out first, so the stream state tested afterwards also covers earlier
 * writes whose failure had not shown yet.
 */
#include "standard_output.h"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "message_line.h"

namespace leadergen {

bool flushStandardOutput(std::ostream& out, std::ostream& err, std::string_view what) {
    out.flush();
    if (out) return true;
    writeMessageLine(err, "cannot write " + std::string(what) + " to standard output: " +
                              (errno != 0 ? std::strerror(errno) : "write failed"));
    return false;
}

}  // namespace leadergen
