#include "music/music_command.h"

#include <cstdint>

#include "music/initial_folder.h"
#include "music/music_files_dialog.h"
#include "music/music_texts.h"
#include "records/decimal_text.h"

namespace marvex::music {

std::u16string tooManyFilesMessage(leadercore::Language language) {
    const MusicTexts& texts = musicTexts(language);
    return std::u16string(texts.tooManyFilesBefore) +
           leadercore::decimalText(static_cast<std::int64_t>(kChooserBufferChars)) +
           std::u16string(texts.tooManyFilesAfter);
}

std::u16string musicFilter(leadercore::Language language) {
    return std::u16string(musicTexts(language).filterDescription) + u" (*." +
           std::u16string(kFilterExtension) + u")|*.mp3||";
}

void buildMusicFile(dialogkit::DialogBase& owner, const MainDialogOps& mainDialog,
                    const MusicCommandContext& context) {
    const dialogkit::Services& services = owner.services();
    const MusicTexts& texts = musicTexts(services.language);
    dialogkit::OpenFilesRequest request;
    request.title = texts.chooserTitle;
    request.filter = musicFilter(services.language);
    request.initialFolder = initialMusicFolder(context.programFolder, context.gameInstallFolder);
    request.multiSelect = true;
    request.bufferChars = kChooserBufferChars;
    const dialogkit::OpenFilesResult chosen = services.files.openFiles(request);

    if (chosen.outcome != dialogkit::OpenFilesResult::Outcome::Chosen) {
        // A selection too big for the answer is not a cancel: the user did pick files.
        mainDialog.outputText = chosen.outcome == dialogkit::OpenFilesResult::Outcome::Failed
                                    ? tooManyFilesMessage(services.language)
                                    : std::u16string(texts.noFileChosen);
        mainDialog.exchange.writeAll();
        return;
    }
    CMusicFiles list(services, context.codePageInForce);
    list.fillNames(chosen.paths);
    list.setFolder(context.programFolder);
    if (list.doModal(&owner) == dialogkit::kIdCancel) mainDialog.outputText = texts.cancelled;
    mainDialog.exchange.writeAll();
}

}  // namespace marvex::music
