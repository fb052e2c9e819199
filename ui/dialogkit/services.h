#pragma once
// What a dialog needs from outside, passed in by the program (or a test) as one struct.
#include "dialogkit/file_chooser.h"
#include "dialogkit/link_opener.h"
#include "dialogkit/modal_loop.h"
#include "dialogkit/prompter.h"
#include "dialogkit/toolkit.h"
#include "records/language.h"
#include "records/string_catalog.h"

namespace dialogkit {

struct Services {
    Toolkit& toolkit;
    ModalLoop& modal;
    Prompter& prompter;
    LinkOpener& links;
    FileChooser& files;
    const leadercore::StringCatalog& catalog;
    // The language the windows speak now; a program that offers another language hands in
    // the one it switches, so every dialog follows the user's choice.
    const leadercore::Language& language = kChineseOnly;

    static constexpr leadercore::Language kChineseOnly = leadercore::Language::Chinese;
};

}  // namespace dialogkit
