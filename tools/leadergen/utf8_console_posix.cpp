#include "utf8_console.h"

namespace leadergen {

// A Linux terminal already passes and shows UTF-8 bytes as they are.
Utf8Console::Utf8Console(int argc, char** argv) : arguments_(argv, argv + argc) {
    pointAtArguments();
}

Utf8Console::~Utf8Console() = default;

}  // namespace leadergen
