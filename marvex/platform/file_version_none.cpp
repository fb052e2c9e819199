// Linux: a program file has no version resource.
#include "platform/file_version.h"

namespace marvex::platform {

std::optional<FileVersionNumbers> programFileVersion() {
    return std::nullopt;
}

}  // namespace marvex::platform
