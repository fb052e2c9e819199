/*
 * Flushes the stream and tests its state, which also reveals an earlier failed write, because a
 * stream keeps its error flags until they are cleared.
 */
#include "standard_output.h"

#include <cerrno>
#include <cstring>
#include <ostream>

namespace leadergen {

bool flushStandardOutput(std::ostream& out, std::ostream& err, std::string_view what) {
    out.flush();
    if (out) return true;
    err << "leadergen: cannot write " << what
        << " to standard output: " << (errno != 0 ? std::strerror(errno) : "write failed") << "\n";
    return false;
}

}  // namespace leadergen
