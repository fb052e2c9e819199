#pragma once
// The registry's side of the fit tests: every message in every language is there and, in
// English, our own words taking the Chinese one's values; and a template shows no text that changes
// with the language without taking it from the registry, the same message in every language. The
// fit of each message is then measured where a template shows it (text_fit_check.h).
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "dialogkit/dialog_template.h"
#include "dialogkit/messages.h"
#include "records/language.h"
#include "template_slots.h"
#include "text_fit_check.h"

namespace dialog_tests {

// Whether one message reads `chinese` in Chinese and `english` in English.
inline bool oneMessage(std::u16string_view chinese, std::u16string_view english) {
    for (std::size_t i = 0; i < dialogkit::kMessageCount; ++i) {
        const auto id = static_cast<dialogkit::MessageId>(i);
        if (chinese == dialogkit::message(leadercore::Language::Chinese, id) &&
            english == dialogkit::message(leadercore::Language::English, id)) {
            return true;
        }
    }
    return false;
}

inline void expectEveryMessagePresentAndOwnWords(leadercore::Language language) {
    for (std::size_t i = 0; i < dialogkit::kMessageCount; ++i) {
        const char16_t* text = dialogkit::message(language, static_cast<dialogkit::MessageId>(i));
        const std::string what = "message " + std::to_string(i);
        ASSERT_NE(text, nullptr) << what;
        EXPECT_FALSE(std::u16string_view(text).empty()) << what;
        expectOwnWords(leadercore::inLanguage(language, Wording::Chinese, Wording::English), text,
                       what);
    }
}

// Every English message fills in the values its Chinese one names, and no others: a value
// misspelt in either table would be shown as its braces. A fixed Chinese text may stand
// where the English names a limit the Chinese never says.
inline void expectEveryEnglishMessageTakesTheChineseValues() {
    for (std::size_t i = 0; i < dialogkit::kMessageCount; ++i) {
        const auto id = static_cast<dialogkit::MessageId>(i);
        const std::set<std::u16string> chinese =
            valueNames(dialogkit::message(leadercore::Language::Chinese, id));
        if (chinese.empty()) continue;
        const char16_t* english = dialogkit::message(leadercore::Language::English, id);
        EXPECT_EQ(valueNames(english), chinese)
            << "message " << i << ": \"" << leadercore::toUtf8(english) << "\"";
    }
}

// The texts of a template in the order the builder meets them: title, each row's literal
// caption and tip, each menu's caption and items.
inline std::vector<std::u16string_view> literalTexts(const dialogkit::DialogTemplate& dialog) {
    std::vector<std::u16string_view> texts{dialog.caption};
    for (const dialogkit::ControlSpec& row : dialog.controls) {
        texts.push_back(row.caption.text);
        texts.push_back(row.tip);
    }
    if (dialog.menuBar == nullptr) return texts;
    for (const dialogkit::MenuSpec& menu : dialog.menuBar->menus) {
        texts.push_back(menu.caption);
        for (const dialogkit::MenuItemSpec& item : menu.items) texts.push_back(item.caption);
    }
    return texts;
}

// `chinese` and `english` are one dialog's template in the two languages.
inline void expectWordsFromTheRegistry(const dialogkit::DialogTemplate& chinese,
                                       const dialogkit::DialogTemplate& english) {
    const std::vector<std::u16string_view> before = literalTexts(chinese);
    const std::vector<std::u16string_view> after = literalTexts(english);
    ASSERT_EQ(before.size(), after.size()) << "dialog " << chinese.id;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (before[i] == after[i]) continue;  // a name, the same in every language
        EXPECT_TRUE(oneMessage(before[i], after[i]))
            << "dialog " << chinese.id << ": \"" << leadercore::toUtf8(before[i]) << "\" and \""
            << leadercore::toUtf8(after[i]) << "\" are no message of the registry";
    }
}

}  // namespace dialog_tests
