/*
 * Counts the set bits of the process's affinity mask, one per processor it may use; a failed query
 * gives 0.
 */
#include <windows.h>

#include <bitset>

#include "platform/usable_processors.h"

namespace leadercore::platform {

unsigned usableProcessors() {
    DWORD_PTR process = 0;
    DWORD_PTR system = 0;
    if (!GetProcessAffinityMask(GetCurrentProcess(), &process, &system)) return 0;
    return static_cast<unsigned>(std::bitset<sizeof(DWORD_PTR) * 8>(process).count());
}

}  // namespace leadercore::platform
