#pragma once
// The code page of the text files. The program owns the code page in force (the stand-in
// for the C runtime locale): a Generate run sets it, every later writer reads it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace leadercore {

enum class CodePage {
    Latin1,       // the start-up default: only characters up to U+00FF
    Windows1252,  // locale "uk": the Western code page
    Cp936,        // locale "CHS": simplified Chinese (GBK)
};

const char* codePageName(CodePage page);

// Converts UTF-16 to the bytes of one code page. Each UTF-16 unit is converted once and
// remembered, so a run pays the conversion per distinct character, not per leader.
class CodePageEncoder {
  public:
    explicit CodePageEncoder(CodePage page);
    ~CodePageEncoder();
    CodePageEncoder(const CodePageEncoder&) = delete;
    CodePageEncoder& operator=(const CodePageEncoder&) = delete;

    // Appends the bytes of `text` to `out`. On a character the code page cannot hold,
    // returns false with that character in `*unrepresentable` (a surrogate pair as its one
    // code point); `out` then holds the bytes before it.
    bool append(std::u16string_view text, std::string& out, char32_t* unrepresentable = nullptr);

    // The same into a buffer that has room for kMaxBytesPerUnit bytes per UTF-16 unit.
    // Returns the end of the bytes written, or nullptr on a character the code page
    // cannot hold.
    char* encodeInto(std::u16string_view text, char* out, char32_t* unrepresentable = nullptr);
    static constexpr std::size_t kMaxBytesPerUnit = 3;

    CodePage page() const { return page_; }

  private:
    // Table entry: 0 = not yet converted, kUnrepresentable, else length << 24 | bytes.
    static constexpr std::uint32_t kUnrepresentable = 0xFFFFFFFFu;
    std::uint32_t convert(char16_t c);
    // Writes the bytes of `text` from `out` on up to a character the code page cannot hold,
    // which goes to `refused` (U+0000, ASCII, never does). Returns the end of the bytes.
    char* encodeUntilRefused(std::u16string_view text, char* out, char32_t& refused);

    // The table's entries in rows of 256 UTF-16 units, each made on the first character of
    // its own that a run meets: a run touches the few rows of its texts' scripts, not a
    // table for every unit (256 KiB to clear for each country of a plan).
    static constexpr unsigned kRowBits = 8;
    static constexpr std::size_t kRowSize = std::size_t{1} << kRowBits;
    static constexpr std::size_t kRows = 0x10000 >> kRowBits;
    std::uint32_t& entryOf(char16_t c);

    CodePage page_;
    std::array<std::unique_ptr<std::uint32_t[]>, kRows> rows_;
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

// The code point of a character as messages name it: U+XXXX (U+1F600 above the BMP).
std::u16string codePointText(char32_t c);

}  // namespace leadercore
