#pragma once
// The file version of the running program as its version resource gives it (major, minor,
// build, revision). Only Windows programs carry one; elsewhere, or when the resource cannot
// be read, there is none and the About box shows the version the build wrote in.
#include <array>
#include <optional>

namespace marvex::platform {

using FileVersionNumbers = std::array<int, 4>;

std::optional<FileVersionNumbers> programFileVersion();

}  // namespace marvex::platform
