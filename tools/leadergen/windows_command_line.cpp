/*
 * Walks the line once from left to right, with `at` as the shared position that each helper moves
 * past what it has read. The program's name is read by simpler rules than the arguments after it.
 * Blanks are skipped between arguments alone, so the argument reader always starts on a character
 * that belongs to it.
 */
#include "windows_command_line.h"

#include <cstddef>

namespace leadergen {

namespace {

constexpr char16_t kQuote = u'"';
constexpr char16_t kBackslash = u'\\';

bool isBlank(char16_t c) {
    return c == u' ' || c == u'\t';
}

// The program's name has no escapes: a path ends in a backslash often enough.
std::u16string programName(std::u16string_view line, std::size_t& at) {
    // A line that starts with a blank gives an empty name, and an empty line does too.
    std::u16string name;
    bool quoted = false;
    for (; at < line.size() && (quoted || !isBlank(line[at])); ++at) {
        if (line[at] == kQuote)
            quoted = !quoted;
        else
            name.push_back(line[at]);
    }
    return name;
}

std::u16string argument(std::u16string_view line, std::size_t& at) {
    std::u16string text;
    bool quoted = false;
    while (at < line.size() && (quoted || !isBlank(line[at]))) {
        if (line[at] == kBackslash) {
            // The whole run is counted before anything is added, as its meaning depends on what
            // follows. Three backslashes and a quote give 3 / 2 = 1 backslash and a literal quote;
            // two and a quote give one backslash, and the next round reads the quote.
            std::size_t backslashes = 0;
            for (; at < line.size() && line[at] == kBackslash; ++at) ++backslashes;
            const bool beforeQuote = at < line.size() && line[at] == kQuote;
            text.append(beforeQuote ? backslashes / 2 : backslashes, kBackslash);
            // An odd one escapes the quote; after pairs the quote is read as a quote.
            if (beforeQuote && backslashes % 2 == 1) {
                text.push_back(kQuote);
                ++at;
            }
        } else if (line[at] == kQuote) {
            // Inside quotes, "a""b" gives a"b; outside them, "" opens and closes at once, which
            // yields an empty argument.
            if (quoted && at + 1 < line.size() && line[at + 1] == kQuote) {
                text.push_back(kQuote);
                at += 2;
            } else {
                quoted = !quoted;
                ++at;
            }
        } else {
            text.push_back(line[at++]);
        }
    }
    return text;
}

}  // namespace

std::vector<std::u16string> splitWindowsCommandLine(std::u16string_view line) {
    std::vector<std::u16string> arguments;
    std::size_t at = 0;
    arguments.push_back(programName(line, at));
    for (;;) {
        while (at < line.size() && isBlank(line[at])) ++at;
        // Tested after the blanks are skipped, so trailing blanks add no empty argument.
        if (at == line.size()) return arguments;
        arguments.push_back(argument(line, at));
    }
}

}  // namespace leadergen
