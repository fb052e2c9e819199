#pragma once
// The languages the programs' windows speak. Chinese is every program's own; English is
// shown only when the user asks for it. What a program writes never depends on it.
namespace leadercore {

enum class Language { Chinese, English };

// What `language` speaks, of one thing per language. Every table chosen by language is
// chosen here: a third language is one more case and one more parameter, and the build then
// names every table still missing in it.
template <class T>
constexpr const T& inLanguage(Language language, const T& chinese, const T& english) {
    switch (language) {
        case Language::Chinese:
            return chinese;
        case Language::English:
            return english;
    }
    return chinese;  // no language outside the enum is ever stored
}

}  // namespace leadercore
