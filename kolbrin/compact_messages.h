#pragma once
// The compact generator's own message texts. Its catalog has no messages (entries 501 on
// hold trait keys there), so the texts live here, spelled exactly as the program shows
// them: some end with a full-width exclamation mark, some with an ASCII one.
#include <string_view>

namespace kolbrin::messages {

inline constexpr std::u16string_view kFirstIdAboveLast = u"起始ID大于终止ID！";
// The counts together need more IDs than a run has (the full generator's words for it).
inline constexpr std::u16string_view kCountsOutOfRange = u"将领数量超出可以生成的范围！";
inline constexpr std::u16string_view kTagEmpty = u"国家代码不能为空！";
inline constexpr std::u16string_view kTagUnknown = u"国家代码不存在！";
inline constexpr std::u16string_view kPreviewRefused = u"数据格式出错！";
inline constexpr std::u16string_view kGenerateRefused = u"数据格式错误！";
inline constexpr std::u16string_view kFileCreateFailed = u"Leaders.txt文件创建失败!";
inline constexpr std::u16string_view kRandomFailed = u"随机数生成出错!\n";
// The status texts of a run are the same as the full generator's (generation_run.h).

}  // namespace kolbrin::messages
