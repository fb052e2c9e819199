#pragma once
// The layout of the music list dialog 153 and its tree's context menu 157.
#include "dialogkit/dialog_template.h"
#include "records/language.h"

namespace marvex::music {

const dialogkit::DialogTemplate& musicFilesTemplate(
    leadercore::Language language = leadercore::Language::Chinese);
// The first and only pop-up of menu 157: "添加", "删除".
const dialogkit::MenuSpec& musicTreeMenu(
    leadercore::Language language = leadercore::Language::Chinese);

}  // namespace marvex::music
