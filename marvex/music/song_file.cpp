#include "music/song_file.h"

#include "dialogkit/messages.h"
#include "files/text_file.h"
#include "music/song_text.h"
#include "runview/file_failure_text.h"
#include "runview/run_texts.h"

namespace marvex::music {

namespace {

using dialogkit::MessageId;

// The name sits between double quotes on a line of its own.
constexpr std::u16string_view kSyntaxBreakers = u"\"\r\n";

// song.txt takes the code page the last Generate selected, which the user never sees chosen;
// each text says which one is in force and how to get one that holds the name. A run with
// the given name checked (the start state) or the Chinese style selects the Chinese one.
std::u16string_view codePageAdvice(leadercore::CodePage page, leadercore::Language language) {
    switch (page) {
        case leadercore::CodePage::Latin1:
            return dialogkit::message(language, MessageId::MusicAdviceNothingGenerated);
        case leadercore::CodePage::Windows1252:
            return dialogkit::message(language, MessageId::MusicAdviceWesternCodePage);
        case leadercore::CodePage::Cp936:
            return dialogkit::message(language, MessageId::MusicAdviceChineseCodePage);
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
    const runview::RunTexts& runTexts = runview::runTexts(language);
    switch (result.status) {
        case SongFileResult::Status::Written:
            return {};
        case SongFileResult::Status::NameBreaksSyntax:
            return runview::fillText(dialogkit::message(language, MessageId::MusicNameBreaksSyntax),
                                     {{u"name", result.name}});
        case SongFileResult::Status::Unrepresentable:
            return runview::fillText(
                dialogkit::message(language, MessageId::MusicNameUnrepresentable),
                {{u"name", result.name},
                 {u"character", runview::describeCharacter(runTexts, result.character)},
                 {u"advice", codePageAdvice(result.page, language)}});
        case SongFileResult::Status::CannotWrite:
            return runview::fileFailureReport(
                runTexts, dialogkit::message(language, MessageId::MusicWriteError), result.file,
                result.failure);
    }
    return {};
}

}  // namespace marvex::music
