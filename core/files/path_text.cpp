/*
 * Turns paths into text in two ways. The form for messages goes one way: what does not decode
 * becomes a visible escape. The other form is reversible: pathAsText turns such bytes into lone
 * surrogates, and pathFromText turns them back. The loops step over one undecodable byte or unit
 * at a time, so they reach the end on any input.
 */
#include "files/path_text.h"

#include "records/utf.h"

namespace leadercore {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Writes `digits` hex digits, highest first: 0xFF with 2 digits takes shifts 4 and 0 and gives
// "FF".
void appendEscape(std::string& out, const char* prefix, unsigned value, int digits) {
    out += prefix;
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.push_back(kHexDigits[(value >> shift) & 0xF]);
}

}  // namespace

std::string pathText(const std::filesystem::path& path) {
    std::string out;
#ifdef _WIN32
    // Shown as Windows shows paths, whatever separators the path was put together with.
    const std::wstring native = std::filesystem::path(path).make_preferred().native();
    // A wchar_t is one UTF-16 unit on Windows, so the units copy one to one.
    const std::u16string units(native.begin(), native.end());
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t c = codePointAt(units, i);
        if (isSurrogate(c)) {
            appendEscape(out, "\\u", static_cast<unsigned>(c), 4);
            continue;
        }
        const std::size_t length = c > 0xFFFF ? 2 : 1;
        out += toUtf8(std::u16string_view(units).substr(i, length));
        // The loop adds one itself, so a pair adds one more here and its low half is not read
        // again as a lone surrogate.
        i += length - 1;
    }
#else
    out = escapeUndecodable(path.native());
#endif
    return out;
}

std::string escapeUndecodable(std::string_view bytes) {
    std::string out;
    for (std::size_t pos = 0; pos < bytes.size();) {
        const std::size_t begin = pos;
        char32_t ignored = 0;
        if (decodeUtf8At(bytes, pos, ignored)) {
            out.append(bytes.substr(begin, pos - begin));
        } else {
            // Only one byte is given up, so a valid sequence right after it is still found: 41 FF
            // 42 becomes "A\xFFB".
            appendEscape(out, "\\x", static_cast<unsigned char>(bytes[pos]), 2);
            ++pos;
        }
    }
    return out;
}

std::u16string pathText16(const std::filesystem::path& path) {
    return fromUtf8(pathText(path));
}

namespace {

// The lone surrogates that stand for undecodable bytes: U+DC80..U+DCFF, as no byte below
// 0x80 is ever undecodable.
constexpr char16_t kEscapedByteBase = 0xDC00;
constexpr char16_t kLowestEscapedByte = 0xDC80;
constexpr char16_t kHighestEscapedByte = 0xDCFF;

}  // namespace

std::u16string pathAsText(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::wstring& native = path.native();
    return std::u16string(native.begin(), native.end());
#else
    const std::string& bytes = path.native();
    const std::string_view view(bytes);
    std::u16string text;
    auto put = [&text](char16_t unit) { text.push_back(unit); };
    for (std::size_t pos = 0; pos < view.size();) {
        char32_t c = 0;
        if (decodeUtf8At(view, pos, c)) {
            putUtf16(c, put);
        } else {
            // Byte 0xFF becomes 0xDC00 + 0xFF = U+DCFF; pathFromText subtracts the same base.
            text.push_back(
                static_cast<char16_t>(kEscapedByteBase + static_cast<unsigned char>(view[pos])));
            ++pos;
        }
    }
    return text;
#endif
}

std::filesystem::path pathFromText(std::u16string_view text) {
#ifdef _WIN32
    return std::filesystem::path(std::wstring(text.begin(), text.end()));
#else
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        // The low half of a real pair does not reach this test, because the pair is taken whole
        // below: in D800 DC80 the DC80 is skipped, not turned into byte 0x80.
        if (unit >= kLowestEscapedByte && unit <= kHighestEscapedByte) {
            bytes.push_back(static_cast<char>(unit - kEscapedByteBase));
            continue;
        }
        const std::size_t length =
            isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1]) ? 2 : 1;
        bytes += toUtf8(text.substr(i, length));
        i += length - 1;
    }
    return std::filesystem::path(std::move(bytes));
#endif
}

}  // namespace leadercore
