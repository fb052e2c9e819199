#pragma once
// The words of the music builder (the chooser, the list dialog, its warnings and the pane
// texts it leaves), in the language the windows speak.
#include <string_view>

#include "records/language.h"

namespace marvex::music {

inline constexpr std::u16string_view kNoFileChosen = u"未选取文件!";
inline constexpr std::u16string_view kMusicCancelled = u"取消背景音乐文件生成!";
inline constexpr std::u16string_view kChooserTitle = u"请选择音乐文件";
inline constexpr std::u16string_view kFilterDescription = u"HOI3音乐文件";

struct MusicTexts {
    std::u16string_view noFileChosen;
    std::u16string_view cancelled;
    std::u16string_view chooserTitle;
    std::u16string_view filterDescription;
    // Around the number of characters one pick may take.
    std::u16string_view tooManyFilesBefore;
    std::u16string_view tooManyFilesAfter;
    std::u16string_view indentHint;
    std::u16string_view factorPrompt;
    std::u16string_view factorPromptTwoLines;
    std::u16string_view clickEachFile;
    // Around a file's number of factors.
    std::u16string_view fileFactorsBefore;
    std::u16string_view fileFactorsAfter;
    std::u16string_view allFiles;
    std::u16string_view playFactor;
    // Around a file name that song.txt cannot hold, and after the character it cannot.
    std::u16string_view nameBefore;
    std::u16string_view nameBreaksSyntax;
    std::u16string_view nameUnrepresentable;
    std::u16string_view notWritten;
    // Why song.txt cannot hold the name, by the code page of the last Generate, and what to
    // do about it: nothing generated yet (ISO 8859-1), Western surnames only (1252), and
    // the Chinese code page already in force (936).
    std::u16string_view adviceNothingGenerated;
    std::u16string_view adviceWesternCodePage;
    std::u16string_view adviceChineseCodePage;
};

const MusicTexts& musicTexts(leadercore::Language language);

}  // namespace marvex::music
