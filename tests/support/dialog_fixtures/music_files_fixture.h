#pragma once
// Marvex's music list dialog on the backend of the build, with the recording seams and a
// fresh program folder for song.txt. The backends' own suites add their widgets' access.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "code_pages/code_page.h"
#include "dialog_input.h"
#include "icon_resources.h"
#include "music/music_files_dialog.h"
#include "records/language.h"
#include "temp_folder.h"

namespace marvex::testing {

class MusicFilesFixture : public ::testing::Test {
  protected:
    void create(const std::vector<std::u16string>& paths,
                leadercore::CodePage page = leadercore::CodePage::Latin1) {
        dialog = std::make_unique<music::CMusicFiles>(
            fakes.services(catalog::fullCatalog(), language), page);
        dialog->fillNames(paths);
        dialog->setFolder(programFolder);
        dialog->create();
    }
    void show() {
        dialog->surface().showWindow(true);
        dialogkit::testing::user::settle();
    }
    void open(const std::vector<std::u16string>& paths,
              leadercore::CodePage page = leadercore::CodePage::Latin1) {
        create(paths, page);
        show();
    }
    void openTwoFiles() { open({u"/games/music/battle.mp3", u"/games/music/peace.mp3"}); }

    dialogkit::Surface& surface() { return dialog->surface(); }
    std::filesystem::path songFile() const { return folder.path() / "song.txt"; }

    leadercore::Language language = leadercore::Language::Chinese;  // set before create()
    dialogkit::testing::BackendServices fakes{iconTable()};
    TempFolder folder;
    std::u16string programFolder = folder.path().u16string() + u"/";
    std::unique_ptr<music::CMusicFiles> dialog;
};

}  // namespace marvex::testing
