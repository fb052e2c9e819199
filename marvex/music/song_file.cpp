#include "music/song_file.h"

#include "file_failure_text.h"
#include "music/song_text.h"
#include "run_texts.h"
#include "text_file.h"

namespace marvex::music {

namespace {
// The name sits between double quotes on a line of its own.
constexpr std::u16string_view kSyntaxBreakers = u"\"\r\n";
}  // namespace

SongFileResult writeSongFile(const std::filesystem::path& file,
                             std::span<const std::u16string> names, leadercore::CodePage page) {
    SongFileResult result;
    result.file = file;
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

std::u16string songFileWarning(const SongFileResult& result) {
    switch (result.status) {
        case SongFileResult::Status::Written:
            return {};
        case SongFileResult::Status::NameBreaksSyntax:
            return u"音乐文件“" + result.name +
                   u"”的文件名含有双引号或换行，游戏无法读取。\r\nsong.txt 未写入。";
        case SongFileResult::Status::Unrepresentable:
            return u"音乐文件“" + result.name + u"”的文件名含有当前编码无法保存的字符" +
                   runview::describeCharacter(runview::chineseRunTexts(), result.character) +
                   u"。\r\nsong.txt 未写入。";
        case SongFileResult::Status::CannotWrite:
            return runview::fileFailureReport(runview::chineseRunTexts(), kSongWriteError,
                                              result.file, result.failure);
    }
    return {};
}

}  // namespace marvex::music
