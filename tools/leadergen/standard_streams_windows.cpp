#include "standard_streams.h"

namespace leadergen {

// Files are Win32 handles here, never C runtime descriptors, so a closed standard handle
// cannot be handed to Leaders.txt; and Windows has no signal for a reader gone from a pipe.
void prepareStandardStreams() {}

}  // namespace leadergen
