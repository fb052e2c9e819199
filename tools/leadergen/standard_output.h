#pragma once
// What leadergen prints on standard output (a preview, the list of a check) is what a
// script reads, so a write that failed there must not pass as a success.
#include <iosfwd>
#include <string_view>

namespace leadergen {

// Flushes `out`; false when writing `what` to it failed, the reason then on `err`. The
// caller clears errno before it writes, so that the reason is the failed write's.
bool flushStandardOutput(std::ostream& out, std::ostream& err, std::string_view what);

}  // namespace leadergen
