/*
 * Encodes UTF-16 text into one code page by way of a table that fills as characters turn up. Both
 * public encoding calls go through encodeUntilRefused, which copies ASCII directly and looks up
 * every other unit with entryOf, calling convert only for an entry that is still zero. Encoding
 * therefore changes the encoder, and two threads must not share one without a lock.
 */
#include "code_pages/code_page.h"

#include "platform/code_page_backend.h"
#include "records/utf.h"

namespace leadercore {

struct CodePageEncoder::Backend {
    explicit Backend(CodePage page) : converter(page) {}
    platform::CharConverter converter;
};

const char* codePageName(CodePage page) {
    switch (page) {
        case CodePage::Latin1:
            return "ISO-8859-1";
        case CodePage::Windows1252:
            return "Windows-1252";
        case CodePage::Cp936:
            return "CP936";
    }
    return "?";
}

CodePageEncoder::CodePageEncoder(CodePage page) : page_(page), backend_(new Backend(page)) {}

// Defined here because destroying backend_ needs the complete Backend type, which the header only
// declares.
CodePageEncoder::~CodePageEncoder() = default;

// U+4E2D, for example, is entry 0x2D of row 0x4E. The parentheses after the new array zero it, and
// zero means not yet converted.
std::uint32_t& CodePageEncoder::entryOf(char16_t c) {
    std::unique_ptr<std::uint32_t[]>& row = rows_[c >> kRowBits];
    if (!row) row.reset(new std::uint32_t[kRowSize]());
    return row[c & (kRowSize - 1)];
}

std::uint32_t CodePageEncoder::convert(char16_t c) {
    unsigned char bytes[platform::CharConverter::kMaxBytes];
    const int length = backend_->converter.convert(c, bytes);
    if (length <= 0 || length > 3) return kUnrepresentable;
    // The first byte always sits in bits 16 to 23: é in Latin-1 is the single byte E9 and packs to
    // 0x01E90000. A length of 1 to 3 on top keeps an entry distinct from both zero and
    // kUnrepresentable.
    std::uint32_t packed = static_cast<std::uint32_t>(length) << 24;
    for (int i = 0; i < length; ++i)
        packed |= static_cast<std::uint32_t>(bytes[i]) << (8 * (2 - i));
    return packed;
}

char* CodePageEncoder::encodeUntilRefused(std::u16string_view text, char* out, char32_t& refused) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < 0x80) {  // every supported code page is ASCII-compatible
            *out++ = static_cast<char>(c);
            continue;
        }
        std::uint32_t& entry = entryOf(c);
        if (entry == 0) entry = convert(c);
        if (entry == kUnrepresentable) {
            refused = codePointAt(text, i);
            return out;
        }
        const int length = static_cast<int>(entry >> 24);
        for (int k = 0; k < length; ++k)
            *out++ = static_cast<char>((entry >> (8 * (2 - k))) & 0xFF);
    }
    return out;
}

bool CodePageEncoder::append(std::u16string_view text, std::string& out,
                             char32_t* unrepresentable) {
    // Room for the widest encoding, then cut back to what was written.
    const std::size_t start = out.size();
    out.resize(start + text.size() * kMaxBytesPerUnit);
    char32_t refused = 0;
    const char* end = encodeUntilRefused(text, out.data() + start, refused);
    out.resize(static_cast<std::size_t>(end - out.data()));
    if (refused != 0 && unrepresentable) *unrepresentable = refused;
    return refused == 0;
}

// On a refusal the bytes before the refused character are already in the caller's buffer, though
// nullptr does not tell how many.
char* CodePageEncoder::encodeInto(std::u16string_view text, char* out, char32_t* unrepresentable) {
    char32_t refused = 0;
    char* end = encodeUntilRefused(text, out, refused);
    if (refused == 0) return end;
    if (unrepresentable) *unrepresentable = refused;
    return nullptr;
}

std::u16string codePointText(char32_t c) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    constexpr int kFewestDigits = 4;
    std::u16string text = u"U+";
    // U+0041 keeps four digits; U+1F600 needs a fifth because 0x1F600 >> 16 is 1. Stopping at
    // eight keeps the shift below 32 bits.
    int digits = kFewestDigits;
    while (digits < 8 && (c >> (4 * digits)) != 0) ++digits;
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4)
        text.push_back(kHex[(c >> shift) & 0xF]);
    return text;
}

}  // namespace leadercore
