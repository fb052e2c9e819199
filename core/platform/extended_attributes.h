#pragma once
// The extended attributes of a replaced file, on Linux: its access ACL and whatever else
// the writer may set on the new file, so that the replacement grants and withholds what
// the old file did.
#include <filesystem>

namespace leadercore::platform {

// Gives `file` the extended attributes of `from`: the access ACL exactly (an ACL the new
// file inherited from its folder goes when `from` had none), the others where the system
// lets the writer set them. False (errno set) only when the access ACL could not be kept.
bool copyExtendedAttributes(const std::filesystem::path& from, int file);

}  // namespace leadercore::platform
