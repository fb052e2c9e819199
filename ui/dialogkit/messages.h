#pragma once
// The one registry of the windows' words: a MessageId in a language gives its text. Both
// tables are checked when this compiles: a row missing, doubled or out of order stops the
// build, so every number has a text in every language. Templates look their texts up here
// at compile time; code at run time in the language its dialog's Services hold.
#include <cstddef>
#include <span>

#include "dialogkit/message_id.h"
#include "dialogkit/messages_chinese.h"
#include "dialogkit/messages_english.h"
#include "records/language.h"

namespace dialogkit {

inline constexpr std::size_t kMessageCount = static_cast<std::size_t>(MessageId::Count);

constexpr bool holdsEveryMessageInOrder(std::span<const MessageRow> table) {
    if (table.size() != kMessageCount) return false;
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].id) != i || table[i].text == nullptr) return false;
    }
    return true;
}
static_assert(holdsEveryMessageInOrder(kChineseMessages));
static_assert(holdsEveryMessageInOrder(kEnglishMessages));

inline constexpr std::span<const MessageRow> kChineseTable{kChineseMessages};
inline constexpr std::span<const MessageRow> kEnglishTable{kEnglishMessages};

constexpr std::span<const MessageRow> messageTable(leadercore::Language language) {
    return leadercore::inLanguage(language, kChineseTable, kEnglishTable);
}

constexpr const char16_t* message(leadercore::Language language, MessageId id) {
    return messageTable(language)[static_cast<std::size_t>(id)].text;
}

// For a template written once for every language: `say<L>(id)` in its rows.
template <leadercore::Language L>
constexpr const char16_t* say(MessageId id) {
    return message(L, id);
}

}  // namespace dialogkit
