// rand_s is declared only when _CRT_RAND_S is defined; the build defines it for the whole
// library, so no include order can hide it.
#include <stdlib.h>

#include <algorithm>

#include "platform/os_random_service.h"

namespace leadercore {

namespace {
// rand_s hands out one value per call, each a system call of its own under Wine: a refill
// takes only a few draws' worth, since the stream keyed from it asks for a key's worth at a
// time, and a whole block cost every run milliseconds before its first leader. The
// services that would fill a block in one call live in DLLs the program does not load
// otherwise, whose loading costs more than the calls save.
constexpr std::size_t kValuesPerRefill = 64;
}  // namespace

bool OsRandomService::refill() {
    std::size_t got = 0;
    while (got < std::min(kValuesPerRefill, kBlockValues)) {
        unsigned int value = 0;
        if (rand_s(&value) != 0) break;
        block_[got++] = value;
    }
    // A refill cut short by a failure still serves what it holds; the failure is reported
    // when nothing is left.
    filled_ = got;
    position_ = 0;
    return filled_ > 0;
}

}  // namespace leadercore
