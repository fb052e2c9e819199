#include "leader_text.h"

namespace leadercore {

char16_t upperCase(char16_t c) {
    if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - 0x20);
    // Latin-1 lower-case letters sit 0x20 above their capitals, except the division sign
    // and y with diaeresis, whose capital lies outside Latin-1.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char16_t>(c - 0x20);
    return c;
}

void EncodedTextSink::upperText(std::u16string_view s) {
    char16_t upper[8];
    while (!s.empty() && !failed_) {
        const std::size_t n = std::min<std::size_t>(s.size(), std::size(upper));
        for (std::size_t i = 0; i < n; ++i) upper[i] = upperCase(s[i]);
        text({upper, n});
        s.remove_prefix(n);
    }
}

std::u16string entryText(const LeaderRecord& record) {
    std::u16string out;
    Utf16TextSink sink(out);
    writeLeaderText(record, LeaderTextForm::Entry, sink);
    return out;
}

void appendPreviewText(const LeaderRecord& record, std::u16string& out) {
    Utf16TextSink sink(out);
    writeLeaderText(record, LeaderTextForm::Preview, sink);
}

}  // namespace leadercore
