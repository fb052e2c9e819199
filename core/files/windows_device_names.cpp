/*
 * Cuts a file name down to the part Windows compares, then looks it up among the plain devices
 * and, with a digit at the end, among the numbered ones.
 */
#include "files/windows_device_names.h"

#include <array>

namespace leadercore {

namespace {

constexpr std::array<std::u16string_view, 6> kPlainDevices = {u"con", u"prn",    u"aux",
                                                              u"nul", u"conin$", u"conout$"};
constexpr std::array<std::u16string_view, 2> kNumberedDevices = {u"com", u"lpt"};
constexpr char16_t kSuperscriptOne = u'\u00B9';
constexpr char16_t kSuperscriptTwo = u'\u00B2';
constexpr char16_t kSuperscriptThree = u'\u00B3';

char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

// Only `a` is lowered, so `b` must already be in lower case, as the entries of both tables are.
bool sameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != b[i]) return false;
    return true;
}

bool isDeviceDigit(char16_t c) {
    return (c >= u'0' && c <= u'9') || c == kSuperscriptOne || c == kSuperscriptTwo ||
           c == kSuperscriptThree;
}

}  // namespace

bool isReservedDeviceName(std::u16string_view fileName) {
    // Windows reads the name up to its first dot, and drops trailing blanks there.
    std::u16string_view base = fileName.substr(0, fileName.find(u'.'));
    while (!base.empty() && base.back() == u' ') base.remove_suffix(1);
    for (const std::u16string_view device : kPlainDevices)
        if (sameIgnoringAsciiCase(base, device)) return true;
    // The length test comes first, since base[3] needs four units. "LPT1 .txt" is cut to "LPT1",
    // whose "LPT" matches; "com10" has five units and is an ordinary name.
    if (base.size() != 4 || !isDeviceDigit(base[3])) return false;
    for (const std::u16string_view device : kNumberedDevices)
        if (sameIgnoringAsciiCase(base.substr(0, 3), device)) return true;
    return false;
}

}  // namespace leadercore
