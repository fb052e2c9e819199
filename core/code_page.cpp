/*
 * Encodes UTF-16 text in one code page, looking each non-ASCII unit up in a table that is filled
 * on first use. A miss goes through the platform converter, and its result, even a refusal, is
 * stored packed in one integer for later calls. Both encoding methods share that table and write
 * to it, so one encoder must not serve two threads at once.
 */
#include "code_page.h"

#include "platform/code_page_backend.h"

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

// The trailing parentheses zero the table, and zero is what marks a unit as not yet converted.
CodePageEncoder::CodePageEncoder(CodePage page)
    : page_(page), table_(new std::uint32_t[0x10000]()), backend_(new Backend(page)) {}

CodePageEncoder::~CodePageEncoder() = default;

// Packs the length into the top byte and the encoded bytes below it, first byte highest. In CP936
// the character U+4E2D is D6 D0, which gives 0x02D6D000. A length of at least 1 keeps a converted
// entry from being 0.
std::uint32_t CodePageEncoder::convert(char16_t c) {
    unsigned char bytes[platform::CharConverter::kMaxBytes];
    const int length = backend_->converter.convert(c, bytes);
    if (length <= 0 || length > 3) return kUnrepresentable;
    std::uint32_t packed = static_cast<std::uint32_t>(length) << 24;
    for (int i = 0; i < length; ++i)
        packed |= static_cast<std::uint32_t>(bytes[i]) << (8 * (2 - i));
    return packed;
}

bool CodePageEncoder::append(std::u16string_view text, std::string& out,
                             char16_t* unrepresentable) {
    // Most texts are plain ASCII: copy those in one go.
    std::size_t ascii = 0;
    while (ascii < text.size() && text[ascii] < 0x80) ++ascii;
    if (ascii > 0) {
        const std::size_t start = out.size();
        out.resize(start + ascii);
        for (std::size_t i = 0; i < ascii; ++i) out[start + i] = static_cast<char>(text[i]);
        text.remove_prefix(ascii);
    }
    for (char16_t c : text) {
        if (c < 0x80) {  // every supported code page is ASCII-compatible
            out.push_back(static_cast<char>(c));
            continue;
        }
        // A reference, so that the assignment below stores the conversion in the table.
        std::uint32_t& entry = table_[c];
        if (entry == 0) entry = convert(c);
        if (entry == kUnrepresentable) {
            if (unrepresentable) *unrepresentable = c;
            return false;
        }
        const int length = static_cast<int>(entry >> 24);
        for (int i = 0; i < length; ++i)
            out.push_back(static_cast<char>((entry >> (8 * (2 - i))) & 0xFF));
    }
    return true;
}

// Does not check for room: the caller must provide it for the widest encoding of each unit. On a
// refusal the bytes before it are already in the buffer, though nullptr is returned.
char* CodePageEncoder::encodeInto(std::u16string_view text, char* out, char16_t* unrepresentable) {
    for (char16_t c : text) {
        if (c < 0x80) {
            *out++ = static_cast<char>(c);
            continue;
        }
        std::uint32_t& entry = table_[c];
        if (entry == 0) entry = convert(c);
        if (entry == kUnrepresentable) {
            if (unrepresentable) *unrepresentable = c;
            return nullptr;
        }
        const int length = static_cast<int>(entry >> 24);
        for (int i = 0; i < length; ++i)
            *out++ = static_cast<char>((entry >> (8 * (2 - i))) & 0xFF);
    }
    return out;
}

std::u16string describeCharacter(char16_t c) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string text = u"“";
    text.push_back(c);
    text += u"”(U+";
    // Takes four bits at a time from the top, so U+20AC yields 2, 0, A, C and small values keep
    // their leading zeros.
    for (int shift = 12; shift >= 0; shift -= 4) text.push_back(kHex[(c >> shift) & 0xF]);
    text.push_back(u')');
    return text;
}

}  // namespace leadercore
