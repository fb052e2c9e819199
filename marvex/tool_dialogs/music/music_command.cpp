/*
 * Asks for mp3 files and passes the picked paths to a modal list dialog, which does the writing.
 * When nothing usable was chosen, or the list is cancelled, the reason goes into the main dialog's
 * output text. Both ways out end in writeAll(), which brings that text to the window.
 */
#include "music/music_command.h"

#include <cstdint>

#include "dialogkit/messages.h"
#include "music/initial_folder.h"
#include "music/music_files_dialog.h"
#include "records/decimal_text.h"
#include "runview/run_texts.h"

namespace marvex::music {

using dialogkit::MessageId;

// The limit is put in as decimal digits, here 78301, so the text follows the constant.
std::u16string tooManyFilesMessage(leadercore::Language language) {
    const std::u16string limit =
        leadercore::decimalText(static_cast<std::int64_t>(kChooserBufferChars));
    return runview::fillText(dialogkit::message(language, MessageId::MusicTooManyFiles),
                             {{u"limit", limit}});
}

// A description D gives "D (*.mp3)|*.mp3||": the single bar parts the label from the pattern, the
// double one ends the list.
std::u16string musicFilter(leadercore::Language language) {
    return std::u16string(dialogkit::message(language, MessageId::MusicFilterDescription)) +
           u" (*." + std::u16string(kFilterExtension) + u")|*.mp3||";
}

void buildMusicFile(dialogkit::DialogBase& owner, const MainDialogOps& mainDialog,
                    const MusicCommandContext& context) {
    const dialogkit::Services& services = owner.services();
    dialogkit::OpenFilesRequest request;
    request.title = dialogkit::message(services.language, MessageId::MusicChooserTitle);
    request.filter = musicFilter(services.language);
    // The install folder is handed on as a function and not called here.
    request.initialFolder = initialMusicFolder(context.programFolder, context.gameInstallFolder);
    request.multiSelect = true;
    request.bufferChars = kChooserBufferChars;
    const dialogkit::OpenFilesResult chosen = services.files.openFiles(request);

    if (chosen.outcome != dialogkit::OpenFilesResult::Outcome::Chosen) {
        // A selection too big for the answer is not a cancel: the user did pick files.
        mainDialog.outputText = chosen.outcome == dialogkit::OpenFilesResult::Outcome::Failed
                                    ? tooManyFilesMessage(services.language)
                                    : std::u16string(dialogkit::message(
                                          services.language, MessageId::MusicNoFileChosen));
        mainDialog.exchange.writeAll();
        return;
    }
    // Names and folder must be in place before doModal(): the dialog builds its tree from the
    // names as it opens and writes into the folder.
    CMusicFiles list(services, context.codePageInForce);
    list.fillNames(chosen.paths);
    list.setFolder(context.programFolder);
    // Any other result leaves the output text as it was.
    if (list.doModal(&owner) == dialogkit::kIdCancel)
        mainDialog.outputText = dialogkit::message(services.language, MessageId::MusicCancelled);
    mainDialog.exchange.writeAll();
}

}  // namespace marvex::music
