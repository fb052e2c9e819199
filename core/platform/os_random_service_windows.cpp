// rand_s is declared only when _CRT_RAND_S is defined; the build defines it for the whole
// library, so no include order can hide it.
#include <stdlib.h>

#include "platform/os_random_service.h"

namespace leadercore {

bool OsRandomService::refill() {
    // rand_s hands out one value per call; filling a block keeps the draws' hot path to an
    // array read, as on Linux.
    std::size_t got = 0;
    while (got < kBlockValues) {
        unsigned int value = 0;
        if (rand_s(&value) != 0) break;
        block_[got++] = value;
    }
    // A block cut short by a failure still serves what it holds; the failure is reported
    // when nothing is left.
    filled_ = got;
    position_ = 0;
    return filled_ > 0;
}

}  // namespace leadercore
