#include "music/song_file.h"

#include "file_failure_text.h"
#include "music/music_texts.h"
#include "music/song_text.h"
#include "run_texts.h"
#include "text_file.h"

namespace marvex::music {

namespace {
// The name sits between double quotes on a line of its own.
constexpr std::u16string_view kSyntaxBreakers = u"\"\r\n";

// song.txt takes the code page the last Generate selected, which the user never sees chosen;
// each text says which one is in force and how to get one that holds the name. A run with
// the given name checked (the start state) or the Chinese style selects the Chinese one.
std::u16string_view codePageAdvice(leadercore::CodePage page) {
    switch (page) {
        case leadercore::CodePage::Latin1:
            return u"song.txt 使用最近一次“生成”所选的编码；本次启动后还没有生成过将领，"
                   u"当前编码只能保存西文字符。\r\n"
                   u"请先选择中文风格或勾选“名字”，单击“生成”一次，再生成音乐文件。";
        case leadercore::CodePage::Windows1252:
            return u"song.txt 使用最近一次“生成”所选的编码；上次生成只取西文姓氏，"
                   u"选用的是西文编码。\r\n"
                   u"请先选择中文风格或勾选“名字”，再单击“生成”一次，然后生成音乐文件。";
        case leadercore::CodePage::Cp936:
            return u"当前已是中文编码（GBK），它也无法保存这个字符。\r\n"
                   u"请给这个音乐文件改名后重新选取。";
    }
    return {};
}

}  // namespace

SongFileResult writeSongFile(const std::filesystem::path& file,
                             std::span<const std::u16string> names, leadercore::CodePage page) {
    SongFileResult result;
    result.file = file;
    result.page = page;
    leadercore::CodePageEncoder encoder(page);
    std::string scratch;
    for (const std::u16string& name : names) {
        if (name.find_first_of(kSyntaxBreakers) != name.npos) {
            result.status = SongFileResult::Status::NameBreaksSyntax;
            result.name = name;
            return result;
        }
        scratch.clear();
        if (!encoder.append(name, scratch, &result.character)) {
            result.status = SongFileResult::Status::Unrepresentable;
            result.name = name;
            return result;
        }
    }
    // Every name is encodable, so the writer can only fail at the file itself.
    const leadercore::TextFileResult written =
        leadercore::writeTextFile(file, songFileText(names), page);
    if (!written.ok()) {
        result.status = SongFileResult::Status::CannotWrite;
        result.failure = written.failure;
    }
    return result;
}

std::u16string songFileWarning(const SongFileResult& result, leadercore::Language language) {
    const MusicTexts& texts = musicTexts(language);
    const std::u16string named = std::u16string(texts.nameBefore) + result.name;
    switch (result.status) {
        case SongFileResult::Status::Written:
            return {};
        case SongFileResult::Status::NameBreaksSyntax:
            return named + std::u16string(texts.nameBreaksSyntax) +
                   std::u16string(texts.notWritten).substr(1);
        case SongFileResult::Status::Unrepresentable:
            // The advice on what to do has no English yet.
            return named + std::u16string(texts.nameUnrepresentable) +
                   runview::describeCharacter(runview::chineseRunTexts(), result.character) +
                   std::u16string(texts.notWritten) +
                   (language == leadercore::Language::Chinese
                        ? u"\r\n" + std::u16string(codePageAdvice(result.page))
                        : std::u16string());
        case SongFileResult::Status::CannotWrite:
            return runview::fileFailureReport(runview::chineseRunTexts(), kSongWriteError,
                                              result.file, result.failure);
    }
    return {};
}

}  // namespace marvex::music
