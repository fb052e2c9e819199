#include "game_install/wine_registry.h"

#include <streambuf>

#include "records/utf.h"

namespace marvex::wine {

namespace {

constexpr std::string_view kSignature = "WINE REGISTRY Version 2";
// Value data prefixes of the string types we accept: plain and "str:" are REG_SZ,
// "str(2):" is REG_EXPAND_SZ, which the registry hands out unexpanded as well.
constexpr std::string_view kStringPrefixes[] = {"\"", "str:\"", "str(2):\""};
constexpr int kMaxHexDigits = 4;
constexpr int kMaxOctalDigits = 3;

enum class LineRead { Line, TooLong, End };

LineRead readLine(std::streambuf& in, std::string& line) {
    using Traits = std::streambuf::traits_type;
    line.clear();
    bool any = false;
    bool tooLong = false;
    for (;;) {
        const Traits::int_type c = in.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            if (!any) return LineRead::End;
            break;
        }
        any = true;
        if (c == '\n') break;
        if (line.size() < kMaxLineBytes)
            line.push_back(Traits::to_char_type(c));
        else
            tooLong = true;
    }
    // The start of an overlong line is kept: it tells a key from a value.
    if (tooLong) return LineRead::TooLong;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return LineRead::Line;
}

int digitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Reads up to `maxDigits` digits of `base`; false when there is not even one.
bool readNumber(std::string_view text, std::size_t& pos, int base, int maxDigits, char32_t& value) {
    value = 0;
    int digits = 0;
    while (digits < maxDigits && pos < text.size()) {
        const int digit = digitValue(text[pos], base);
        if (digit < 0) break;
        value = value * static_cast<char32_t>(base) + static_cast<char32_t>(digit);
        ++pos;
        ++digits;
    }
    return digits > 0;
}

char32_t namedEscape(char c) {
    switch (c) {
        case 'a':
            return 0x07;
        case 'b':
            return 0x08;
        case 'e':
            return 0x1B;
        case 'f':
            return 0x0C;
        case 'n':
            return 0x0A;
        case 'r':
            return 0x0D;
        case 't':
            return 0x09;
        case 'v':
            return 0x0B;
        default:
            return 0;
    }
}

// One character of quoted text at `pos`, escapes resolved. "\x" gives one UTF-16 unit, as
// Wine writes every unit it escapes; an unknown escape stands for the character itself.
bool decodeCharacter(std::string_view text, std::size_t& pos, char32_t& c) {
    if (text[pos] != '\\') {
        if (static_cast<unsigned char>(text[pos]) >= 0x80)
            return leadercore::decodeUtf8At(text, pos, c);
        c = static_cast<unsigned char>(text[pos++]);
        return true;
    }
    if (++pos >= text.size()) return false;
    const char e = text[pos];
    if (e == 'x') return readNumber(text, ++pos, 16, kMaxHexDigits, c);
    if (e >= '0' && e <= '7') return readNumber(text, pos, 8, kMaxOctalDigits, c);
    if (const char32_t named = namedEscape(e); named != 0) {
        ++pos;
        c = named;
        return true;
    }
    if (static_cast<unsigned char>(e) >= 0x80) return leadercore::decodeUtf8At(text, pos, c);
    c = static_cast<unsigned char>(e);
    ++pos;
    return true;
}

bool wellPaired(std::u16string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (leadercore::isHighSurrogate(text[i]) && i + 1 < text.size() &&
            leadercore::isLowSurrogate(text[i + 1]))
            ++i;
        else if (leadercore::isSurrogate(text[i]))
            return false;
    }
    return true;
}

// Quoted text from `pos` (just after the opening character) to the unescaped `close`;
// `pos` ends after it. False when the text is cut off, damaged or longer than `budget`.
bool decodeQuoted(std::string_view text, std::size_t& pos, char close, std::size_t budget,
                  std::u16string& out) {
    out.clear();
    while (pos < text.size()) {
        if (text[pos] == close) {
            ++pos;
            return wellPaired(out);
        }
        char32_t c = 0;
        if (!decodeCharacter(text, pos, c)) return false;
        const std::size_t units = c > 0xFFFF ? 2 : 1;
        if (out.size() + units > budget) return false;
        leadercore::putUtf16(c, [&out](char16_t unit) { out.push_back(unit); });
    }
    return false;
}

bool onlyBlanks(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

struct ValueLine {
    bool named = false;  // the line names the value we look for
    std::optional<std::u16string> data;
};

// `"name"=data` inside the key we look for.
ValueLine readValueLine(std::string_view line, std::u16string_view valueName, std::size_t budget) {
    ValueLine result;
    std::size_t pos = 1;
    std::u16string name;
    // A name longer than ours cannot match, so the budget is our name's length.
    if (!decodeQuoted(line, pos, '"', valueName.size(), name) ||
        !sameIgnoringAsciiCase(name, valueName))
        return result;
    if (pos >= line.size() || line[pos] != '=') return result;
    result.named = true;
    const std::string_view data = line.substr(pos + 1);
    for (std::string_view prefix : kStringPrefixes) {
        if (!data.starts_with(prefix)) continue;
        std::size_t at = prefix.size();
        std::u16string text;
        if (decodeQuoted(data, at, '"', budget, text) && onlyBlanks(data.substr(at)))
            result.data = std::move(text);
        break;
    }
    return result;
}

// `[key name] timestamp`: true when it is the key we look for.
bool isTargetKey(std::string_view line, std::u16string_view keyPath) {
    std::size_t pos = 1;
    std::u16string name;
    return decodeQuoted(line, pos, ']', keyPath.size(), name) &&
           sameIgnoringAsciiCase(name, keyPath);
}

char16_t foldAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

}  // namespace

bool sameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

std::optional<std::u16string> readStringValue(std::istream& file, std::u16string_view keyPath,
                                              std::u16string_view valueName, std::size_t budget) {
    std::streambuf* in = file.rdbuf();
    if (in == nullptr) return std::nullopt;
    std::string line;
    if (readLine(*in, line) != LineRead::Line || !line.starts_with(kSignature)) return std::nullopt;
    bool inTargetKey = false;
    for (LineRead read; (read = readLine(*in, line)) != LineRead::End;) {
        if (line.empty()) continue;
        if (line.front() == '[') {
            // An overlong key name is some other key: ours is short.
            inTargetKey = read == LineRead::Line && isTargetKey(line, keyPath);
        } else if (read == LineRead::TooLong) {
            continue;
        } else if (inTargetKey && line.front() == '"') {
            ValueLine value = readValueLine(line, valueName, budget);
            if (value.named) return value.data;
        }
    }
    return std::nullopt;
}

}  // namespace marvex::wine
