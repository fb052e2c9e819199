#pragma once
// What the cases of a reason shown in Chinese look for: words of ours left in English. The
// system's own words stand in full-width parentheses and may be in any language; a name (the
// TOML format, the leadergen program and its --options) is no English word.
#include <string>
#include <string_view>
#include <vector>

namespace reason_tests {

// The runs of Latin letters in `text` outside its full-width parentheses, names aside.
inline std::vector<std::u16string> englishWordsOutsideSystemWords(std::u16string_view text) {
    const std::u16string_view kNames[] = {u"TOML", u"leadergen"};
    std::vector<std::u16string> words;
    std::u16string word;
    int depth = 0;
    bool option = false;  // the word follows "--"
    const auto endWord = [&] {
        bool named = option;
        for (const std::u16string_view name : kNames) named = named || word == name;
        if (!word.empty() && !named) words.push_back(word);
        word.clear();
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (word.empty()) option = at >= 2 && text.substr(at - 2, 2) == u"--";
        if (c == u'（') ++depth;
        if (c == u'）' && depth > 0) --depth;
        const bool latin = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (latin && depth == 0) {
            word += c;
        } else {
            endWord();
        }
    }
    endWord();
    return words;
}

}  // namespace reason_tests
