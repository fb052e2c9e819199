#include "music/song_file.h"

#include "files/text_file.h"
#include "music/music_texts.h"
#include "music/song_text.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"

namespace marvex::music {

namespace {
// The name sits between double quotes on a line of its own.
constexpr std::u16string_view kSyntaxBreakers = u"\"\r\n";

// song.txt takes the code page the last Generate selected, which the user never sees chosen;
// each text says which one is in force and how to get one that holds the name. A run with
// the given name checked (the start state) or the Chinese style selects the Chinese one.
std::u16string_view codePageAdvice(leadercore::CodePage page, const MusicTexts& texts) {
    switch (page) {
        case leadercore::CodePage::Latin1:
            return texts.adviceNothingGenerated;
        case leadercore::CodePage::Windows1252:
            return texts.adviceWesternCodePage;
        case leadercore::CodePage::Cp936:
            return texts.adviceChineseCodePage;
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
            return named + std::u16string(texts.nameUnrepresentable) +
                   runview::describeCharacter(runview::runTexts(language), result.character) +
                   std::u16string(texts.notWritten) + u"\r\n" +
                   std::u16string(codePageAdvice(result.page, texts));
        case SongFileResult::Status::CannotWrite:
            return runview::fileFailureReport(runview::runTexts(language), kSongWriteError,
                                              result.file, result.failure);
    }
    return {};
}

}  // namespace marvex::music
