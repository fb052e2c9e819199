/*
 * Converts the four configured maker texts from UTF-8 to UTF-16 at compile time and serves them as
 * one constant object. Each decodeUtf8 call without an output supplies the template argument
 * toUtf16 needs. The object holds views, so it relies on the converted arrays lasting as long as
 * the program.
 */
#include "catalog/about_texts.h"

#include "about_config.h"
#include "catalog/utf8_to_utf16.h"

namespace catalog::texts {
namespace {

constexpr auto kMakerName8 = utf8View(config::kMakerNameUtf8);
constexpr auto kMakerTag8 = utf8View(config::kMakerTagUtf8);
constexpr auto kContactEmail8 = utf8View(config::kContactEmailUtf8);
constexpr auto kCopyrightNote8 = utf8View(config::kCopyrightNoteUtf8);

constexpr auto kMakerName = toUtf16<decodeUtf8(kMakerName8, nullptr)>(kMakerName8);
constexpr auto kMakerTag = toUtf16<decodeUtf8(kMakerTag8, nullptr)>(kMakerTag8);
constexpr auto kContactEmail = toUtf16<decodeUtf8(kContactEmail8, nullptr)>(kContactEmail8);
constexpr auto kCopyrightNote = toUtf16<decodeUtf8(kCopyrightNote8, nullptr)>(kCopyrightNote8);

// The length comes from the array type, not from a search for a terminating zero.
template <std::size_t N>
constexpr std::u16string_view view(const std::array<char16_t, N>& units) {
    return {units.data(), units.size()};
}

constexpr AboutTexts kAbout{view(kMakerName), view(kMakerTag), view(kContactEmail),
                            view(kCopyrightNote)};

}  // namespace

const AboutTexts& aboutTexts() {
    return kAbout;
}

}  // namespace catalog::texts
