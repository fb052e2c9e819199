#pragma once
// Windows: the full path of the running program's file, from which both its folder and its
// version resource are found.
#include <cstddef>
#include <string>

#include "platform/program_folder.h"

namespace marvex::platform {

// Empty when the system cannot name the program's file. A first buffer that is too small
// grows up to the longest path Windows names, so the path is never cut.
std::wstring programPath(std::size_t firstCapacity = kProgramPathCapacity);

}  // namespace marvex::platform
