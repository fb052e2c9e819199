#pragma once
// The compact generator's own message texts. Its catalog has no messages (entries 501 on
// hold trait keys there), so the texts live here, spelled exactly as the program shows
// them: some end with a full-width exclamation mark, some with an ASCII one.
#include <string_view>

#include "language.h"

namespace kolbrin::messages {

inline constexpr std::u16string_view kFirstIdAboveLast = u"起始ID大于终止ID！";
inline constexpr std::u16string_view kTagEmpty = u"国家代码不能为空！";
inline constexpr std::u16string_view kTagUnknown = u"国家代码不存在！";
inline constexpr std::u16string_view kPreviewRefused = u"数据格式出错！";
inline constexpr std::u16string_view kGenerateRefused = u"数据格式错误！";
inline constexpr std::u16string_view kFileCreateFailed = u"Leaders.txt文件创建失败!";
inline constexpr std::u16string_view kRandomFailed = u"随机数生成出错!\n";
// The status texts of a run are the same as the full generator's (generation_run.h).

// The same messages in the language the window speaks.
struct CompactMessages {
    std::u16string_view firstIdAboveLast;
    std::u16string_view tagEmpty;
    std::u16string_view tagUnknown;
    std::u16string_view previewRefused;
    std::u16string_view generateRefused;
    std::u16string_view fileCreateFailed;
    std::u16string_view randomFailed;
};

inline constexpr CompactMessages kChineseMessages{
    kFirstIdAboveLast, kTagEmpty,         kTagUnknown,   kPreviewRefused,
    kGenerateRefused,  kFileCreateFailed, kRandomFailed,
};
inline constexpr CompactMessages kEnglishMessages{
    u"First ID is above last ID!", u"Country tag must not be empty!",
    u"No such country tag!",       u"Data format error!",
    u"Data format error!",         u"Could not create Leaders.txt!",
    u"Random number failure!\n",
};

inline const CompactMessages& compactMessages(leadercore::Language language) {
    return language == leadercore::Language::English ? kEnglishMessages : kChineseMessages;
}

// For a window that speaks only Chinese.
inline constexpr leadercore::Language kChineseOnly = leadercore::Language::Chinese;

}  // namespace kolbrin::messages
