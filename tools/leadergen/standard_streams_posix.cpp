#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "standard_streams.h"

namespace leadergen {

void prepareStandardStreams() {
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        // open() takes the lowest free descriptor, which is this one.
        if (open("/dev/null", O_RDONLY) != descriptor) _exit(1);
    }
    signal(SIGPIPE, SIG_IGN);
}

}  // namespace leadergen
