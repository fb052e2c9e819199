/*
 * Counts the processors in the calling thread's affinity mask, or gives 0 when the query fails.
 */
#include <sched.h>

#include "platform/usable_processors.h"

namespace leadercore::platform {

unsigned usableProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    return static_cast<unsigned>(CPU_COUNT(&set));
}

}  // namespace leadercore::platform
