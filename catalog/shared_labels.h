#pragma once
// Small labels that both programs carry with the same texts: the About menu text, the
// type list, the type words and the name style list.
#include <string_view>

namespace catalog::texts {

inline constexpr std::u16string_view kAboutMenuText = u"关于 Marvex(&A)...";

// Header first, then army, air force, navy.
inline constexpr std::u16string_view kTypeList[] = {u"类型", u"陆军", u"空军", u"海军"};

// Indexed by LeaderType - 1: the words written to Leaders.txt.
inline constexpr std::u16string_view kTypeWords[] = {u"land", u"air", u"sea"};

inline constexpr std::u16string_view kStyleListHeader = u"名字风格";
inline constexpr std::u16string_view kStyleListEnd = u"名字风格结束";
// The full generator lists all seven; the compact one only the first five.
inline constexpr std::u16string_view kStyleNames[] = {
    u"英格兰风格", u"德意志风格", u"法国风格", u"俄罗斯风格",
    u"瑞典风格",   u"乌克兰风格", u"中文风格",
};
inline constexpr int kCompactStyleCount = 5;

// The language menu of both programs: one caption and two items, the same in every
// language, so that a reader of either finds them.
inline constexpr std::u16string_view kLanguageMenuCaption = u"Language/语言(&L)";
inline constexpr std::u16string_view kChineseLanguageItem = u"中文";
inline constexpr std::u16string_view kEnglishLanguageItem = u"English";

}  // namespace catalog::texts
