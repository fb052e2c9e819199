/*
 * Limits setting names to non-empty ASCII words, which keeps '=' and line ends out of them.
 */
#include "dialogkit/user_settings.h"

#include <algorithm>

namespace dialogkit {

bool isUserSettingName(std::string_view name) {
    const auto plain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '.';
    };
    // all_of is true for an empty range, hence the separate test.
    return !name.empty() && std::all_of(name.begin(), name.end(), plain);
}

}  // namespace dialogkit
