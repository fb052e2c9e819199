/*
 * Writes one diagnostic line to standard error and aborts, so neither stop function returns to its
 * caller.
 */
#include "dialogkit/control_family.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace dialogkit {
namespace {

[[noreturn]] void stopOnProgrammingError(std::string_view message) {
    // A string_view need not end in NUL, so the precision bounds what is printed.
    std::fprintf(stderr, "dialogkit: %.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
    std::abort();
}

}  // namespace

void stopOnWrongKind(int id, const ControlFamily& family) {
    stopOnProgrammingError("control " + std::to_string(id) + " is not " + std::string(family.name));
}

void stopOnMissingControl(int id) {
    stopOnProgrammingError("dialog has no control " + std::to_string(id));
}

}  // namespace dialogkit
