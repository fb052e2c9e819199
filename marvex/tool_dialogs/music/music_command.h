#pragma once
// Command 1800, "生成音乐文件": pick mp3 files, list them, write song.txt next to the
// program. Cancellations are reported in the main dialog's output pane.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "code_pages/code_page.h"
#include "dialogkit/dialog_base.h"
#include "main_dialog_ops.h"
#include "records/language.h"

namespace marvex::music {

inline constexpr std::u16string_view kFilterExtension = u"mp3";
// The whole answer of the chooser, the folder and every name, has to fit in here.
inline constexpr std::size_t kChooserBufferChars = 78301;
// A pick too big for the chooser's answer. Picking in several goes would not help: every
// output replaces song.txt, so the message names the limit one pick has to stay within,
// kChooserBufferChars.
std::u16string tooManyFilesMessage(leadercore::Language language = leadercore::Language::Chinese);

// "%s (*.%s)|*.mp3||" with the description and the extension.
std::u16string musicFilter(leadercore::Language language = leadercore::Language::Chinese);

struct MusicCommandContext {
    std::u16string programFolder;  // ends in a folder separator
    std::function<std::u16string()> gameInstallFolder;
    const leadercore::CodePage& codePageInForce;
};

// `owner` is the main dialog; of `mainDialog` it uses the output text and the load.
void buildMusicFile(dialogkit::DialogBase& owner, const MainDialogOps& mainDialog,
                    const MusicCommandContext& context);

}  // namespace marvex::music
