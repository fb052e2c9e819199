#include <sys/random.h>

#include <cerrno>

#include "platform/os_random_service.h"

namespace leadercore {

bool OsRandomService::refill() {
    auto* bytes = reinterpret_cast<unsigned char*>(block_.data());
    const std::size_t wanted = sizeof(block_);
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = getrandom(bytes + got, wanted - got, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    // Whole values only; a short block still serves what it holds.
    filled_ = got / sizeof(std::uint32_t);
    position_ = 0;
    return filled_ > 0;
}

}  // namespace leadercore
