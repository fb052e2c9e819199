#include <sys/xattr.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "platform/extended_attributes.h"

namespace leadercore::platform {

namespace {

constexpr const char* kAccessAcl = "system.posix_acl_access";

// A value of `name` on `from`, read with a buffer that grows while the value does.
bool readValue(const std::filesystem::path& from, const char* name, std::vector<char>& value) {
    for (;;) {
        const ssize_t size = ::getxattr(from.c_str(), name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t read = ::getxattr(from.c_str(), name, value.data(), value.size());
        if (read >= 0) {
            value.resize(static_cast<std::size_t>(read));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

bool readNames(const std::filesystem::path& from, std::vector<char>& names) {
    for (;;) {
        const ssize_t size = ::listxattr(from.c_str(), nullptr, 0);
        if (size < 0) return errno == ENOTSUP;  // a file system without them: nothing to keep
        names.resize(static_cast<std::size_t>(size));
        const ssize_t read = ::listxattr(from.c_str(), names.data(), names.size());
        if (read >= 0) {
            names.resize(static_cast<std::size_t>(read));
            return true;
        }
        if (errno != ERANGE) return false;
    }
}

}  // namespace

bool copyExtendedAttributes(const std::filesystem::path& from, int file) {
    std::vector<char> names;
    if (!readNames(from, names)) return false;
    bool hadAcl = false;
    std::vector<char> value;
    for (std::size_t at = 0; at < names.size();) {
        const std::string name(names.data() + at);
        at += name.size() + 1;
        const bool acl = name == kAccessAcl;
        hadAcl = hadAcl || acl;
        if (!readValue(from, name.c_str(), value)) {
            if (acl) return false;
            continue;
        }
        const bool set = ::fsetxattr(file, name.c_str(), value.data(), value.size(), 0) == 0;
        // Security labels, trusted and capability attributes are for the system to give:
        // the new file keeps the ones it was given.
        if (acl && !set) return false;
    }
    if (!hadAcl && ::fremovexattr(file, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP)
        return false;
    return true;
}

}  // namespace leadercore::platform
