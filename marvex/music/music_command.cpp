/*
 * Takes the user from choosing mp3 files to song.txt. buildMusicFile opens the chooser, hands the
 * chosen paths and the code page to a modal CMusicFiles, and leaves a text in
 * mainDialog.outputText when no list was written. Each way out ends with exchange.writeAll(),
 * after the text is set.
 */
#include "music/music_command.h"

#include <cstdint>

#include "decimal_text.h"
#include "music/initial_folder.h"
#include "music/music_files_dialog.h"

namespace marvex::music {

std::u16string tooManyFilesMessage() {
    // The limit shown is the constant that sizes the chooser's buffer below, so the two cannot
    // drift apart.
    return u"选取的文件太多！一次选取的文件夹和全部文件名合计不能超过" +
           leadercore::decimalText(static_cast<std::int64_t>(kChooserBufferChars)) +
           u"个字符。每次输出都会覆盖song.txt，请在一次选取中少选一些文件。";
}

std::u16string musicFilter() {
    // Label and pattern are parted by a bar and a double bar ends the list; kFilterExtension
    // changes the label alone.
    return std::u16string(kFilterDescription) + u" (*." + std::u16string(kFilterExtension) +
           u")|*.mp3||";
}

void buildMusicFile(dialogkit::DialogBase& owner, const MainDialogOps& mainDialog,
                    const MusicCommandContext& context) {
    const dialogkit::Services& services = owner.services();
    dialogkit::OpenFilesRequest request;
    request.title = kChooserTitle;
    request.filter = musicFilter();
    request.initialFolder = initialMusicFolder(context.programFolder, context.gameInstallFolder);
    request.multiSelect = true;
    request.bufferChars = kChooserBufferChars;
    const dialogkit::OpenFilesResult chosen = services.files.openFiles(request);

    if (chosen.outcome != dialogkit::OpenFilesResult::Outcome::Chosen) {
        // A selection too big for the answer is not a cancel: the user did pick files.
        mainDialog.outputText = chosen.outcome == dialogkit::OpenFilesResult::Outcome::Failed
                                    ? tooManyFilesMessage()
                                    : std::u16string(kNoFileChosen);
        mainDialog.exchange.writeAll();
        return;
    }
    CMusicFiles list(services, context.codePageInForce);
    // Names go in before doModal, since the list dialog builds its tree from them while it opens.
    list.fillNames(chosen.paths);
    list.setFolder(context.programFolder);
    // Only a cancel replaces the text; after a written file the earlier output stays.
    if (list.doModal(&owner) == dialogkit::kIdCancel) mainDialog.outputText = kMusicCancelled;
    mainDialog.exchange.writeAll();
}

}  // namespace marvex::music
