/*
 * Walks the bytes of a leaders file once, from front to back, and lists each decimal key at the
 * top level whose value is a block. A table sorts every byte into a class, and the scanner acts on
 * the class while tracking brace depth, line number and what it expects next. A key is only held
 * when read; the opening brace after its `=` turns it into an ID. The first fault stops the scan,
 * and the IDs found until then stay in the result.
 */
#include "mods/defined_ids.h"

#include <algorithm>
#include <array>
#include <limits>

namespace modids {

namespace {

constexpr std::size_t kByteValues = 256;

enum class ByteClass : std::uint8_t { Word, Blank, LineEnd, Comment, Quote, Open, Close, Equals };

// Whatever is not named here is part of a word, including bytes above 127. A digit run touching
// such a byte is therefore no decimal key.
constexpr std::array<ByteClass, kByteValues> makeClasses() {
    std::array<ByteClass, kByteValues> classes{};
    classes.fill(ByteClass::Word);
    for (const unsigned char blank : {' ', '\t', '\r', '\f', '\v'})
        classes[blank] = ByteClass::Blank;
    classes['\n'] = ByteClass::LineEnd;
    classes['#'] = ByteClass::Comment;
    classes['"'] = ByteClass::Quote;
    classes['{'] = ByteClass::Open;
    classes['}'] = ByteClass::Close;
    classes['='] = ByteClass::Equals;
    return classes;
}
constexpr std::array<ByteClass, kByteValues> kClasses = makeClasses();

// Inside a block only braces, quotes, comments and line ends matter; the bytes between
// them are passed over in one tight loop, for the bulk of every file.
constexpr std::array<bool, kByteValues> makeStops() {
    // The line end must be a stop although it changes no structure: passed over, it would leave
    // line_ too low for everything after the block.
    std::array<bool, kByteValues> stops{};
    for (const unsigned char stop : {'\n', '#', '"', '{', '}'}) stops[stop] = true;
    return stops;
}
constexpr std::array<bool, kByteValues> kStopsInsideBlock = makeStops();

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Keys past the largest value (leading zeros aside) are no ID a run can reach, and would not
// fit it; every key up to it is listed.
constexpr std::int64_t kLargestKey = std::numeric_limits<std::int64_t>::max();
constexpr int kDecimalBase = 10;

class Scanner {
  public:
    // The mark's bytes count as word bytes, so left in place they would join a key at the very
    // start and make it no number.
    explicit Scanner(std::string_view bytes) : bytes_(bytes) {
        if (bytes_.substr(0, kUtf8Mark.size()) == kUtf8Mark) at_ = kUtf8Mark.size();
    }

    DefinedIds run() {
        while (at_ < bytes_.size() && !result_.error) step();
        // Names the line where the top-level block opened, since the end of the file would not
        // help to find it. An earlier fault is kept.
        if (!result_.error && depth_ > 0) fail(blockLine_, ScanFault::BlockNeverClosed);
        return std::move(result_);
    }

  private:
    // The top level is a row of `key = value`; an ID is a decimal key whose value is a block.
    enum class Expect { Key, EqualsAfterId, BlockAfterId };

    // Each call either moves at_ forward or records a fault, which is what ends the loop in run.
    void step() {
        if (depth_ > 0) skipInsideBlock();
        // The skip may have reached the end of the bytes, where there is nothing left to classify.
        if (at_ == bytes_.size()) return;
        const auto byte = static_cast<unsigned char>(bytes_[at_]);
        switch (kClasses[byte]) {
            case ByteClass::Blank:
                ++at_;
                return;
            // Blanks, line ends and comments leave expect_ alone, so a key, its `=` and its brace
            // may stand on different lines.
            case ByteClass::LineEnd:
                ++line_;
                ++at_;
                return;
            case ByteClass::Comment:
                skipComment();
                return;
            case ByteClass::Quote:
                skipQuoted();
                return;
            case ByteClass::Open:
                open();
                return;
            case ByteClass::Close:
                close();
                return;
            case ByteClass::Equals:
                ++at_;
                // Only an `=` directly after a decimal key leads on to a block. In `590000 = = {`
                // the second one drops the key.
                expect_ = expect_ == Expect::EqualsAfterId ? Expect::BlockAfterId : Expect::Key;
                return;
            case ByteClass::Word:
                word();
                return;
        }
    }

    void skipInsideBlock() {
        const char* const data = bytes_.data();
        const std::size_t size = bytes_.size();
        std::size_t at = at_;
        while (at < size && !kStopsInsideBlock[static_cast<unsigned char>(data[at])]) ++at;
        at_ = at;
    }

    void skipComment() {
        const std::size_t end = bytes_.find('\n', at_);
        // Stops on the line end, not after it, so that step still counts the line.
        at_ = end == std::string_view::npos ? bytes_.size() : end;
    }

    void skipQuoted() {
        // Braces and `#` inside the quotes are passed over. A string may span lines, so the line
        // ends within it are counted below, and a missing close is reported where the string
        // opened.
        const int opened = line_;
        const std::size_t close = bytes_.find('"', at_ + 1);
        if (close == std::string_view::npos) {
            fail(opened, ScanFault::QuoteNeverClosed);
            return;
        }
        line_ +=
            static_cast<int>(std::count(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                                        bytes_.begin() + static_cast<std::ptrdiff_t>(close), '\n'));
        at_ = close + 1;
        expect_ = Expect::Key;
    }

    // In `590000 = { 1936.1.1 = { } }` the first brace finds depth 0 and lists 590000; the second
    // only raises the depth to 2, and blockLine_ stays with the outer block.
    void open() {
        if (depth_ == 0) {
            if (expect_ == Expect::BlockAfterId) result_.ids.push_back({pendingId_, pendingLine_});
            blockLine_ = line_;
        }
        ++depth_;
        ++at_;
        expect_ = Expect::Key;
    }

    void close() {
        if (depth_ == 0) {
            fail(line_, ScanFault::StrayClosingBrace);
            return;
        }
        --depth_;
        ++at_;
        expect_ = Expect::Key;
    }

    void word() {
        std::size_t begin = at_;
        bool digitsOnly = true;
        while (at_ < bytes_.size()) {
            const auto byte = static_cast<unsigned char>(bytes_[at_]);
            if (kClasses[byte] != ByteClass::Word) break;
            if (byte < '0' || byte > '9') digitsOnly = false;
            ++at_;
        }
        // A word such as `1936.1.1` or `-5` holds more than digits and cancels a key still waiting
        // for its `=` or block.
        if (depth_ > 0 || !digitsOnly) {
            expect_ = Expect::Key;
            return;
        }
        // 0590000 is 590000 to the game, however many zeros lead.
        while (at_ - begin > 1 && bytes_[begin] == '0') ++begin;
        std::int64_t id = 0;
        for (std::size_t i = begin; i < at_; ++i) {
            const int digit = bytes_[i] - '0';
            // Tested before multiplying, so id never overflows. With id at 922337203685477580 a
            // next digit 7 just reaches the largest value and passes, while 8 lowers the bound to
            // 922337203685477579 and the key is dropped.
            if (id > (kLargestKey - digit) / kDecimalBase) {
                expect_ = Expect::Key;
                return;
            }
            id = id * kDecimalBase + digit;
        }
        // Keeps the key's own line, so an ID is reported there even when its brace opens further
        // down.
        pendingId_ = id;
        pendingLine_ = line_;
        expect_ = Expect::EqualsAfterId;
    }

    void fail(int line, ScanFault fault) { result_.error = ScanError{line, fault}; }

    std::string_view bytes_;
    std::size_t at_ = 0;
    int line_ = 1;
    int depth_ = 0;
    int blockLine_ = 0;  // where the open top-level block began
    Expect expect_ = Expect::Key;
    std::int64_t pendingId_ = 0;
    int pendingLine_ = 0;
    DefinedIds result_;
};

}  // namespace

DefinedIds scanDefinedIds(std::string_view bytes) {
    return Scanner(bytes).run();
}

}  // namespace modids
