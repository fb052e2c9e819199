/*
 * Converts the configured maker and family names from UTF-8 to UTF-16 at compile time and hands
 * them out as views into constant arrays that last for the whole run.
 */
#include "catalog/settings_owner.h"

#include "about_config.h"
#include "catalog/utf8_to_utf16.h"

namespace catalog::texts {
namespace {

constexpr auto kMaker8 = utf8View(config::kMakerNameUtf8);
constexpr auto kFamily8 = utf8View(config::kProgramFamilyUtf8);
constexpr auto kMaker = toUtf16<decodeUtf8(kMaker8, nullptr)>(kMaker8);
constexpr auto kFamily = toUtf16<decodeUtf8(kFamily8, nullptr)>(kFamily8);

constexpr SettingsOwner kOwner{{kMaker.data(), kMaker.size()}, {kFamily.data(), kFamily.size()}};

}  // namespace

const SettingsOwner& settingsOwner() {
    return kOwner;
}

}  // namespace catalog::texts
