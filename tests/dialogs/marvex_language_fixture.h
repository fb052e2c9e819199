#pragma once
// Marvex's window as the start-up makes it with a language choice: Chinese until the user
// picks English from the language menu, the run's texts following the choice like the
// catalog, the tool commands working in the fixture's folder. The draws of its random
// service are the same for every run of a case.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "code_pages/code_page.h"
#include "cycling_random.h"
#include "dialog_input.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "runview/run_texts.h"
#include "temp_folder.h"
#include "tool_commands.h"

namespace marvex::testing {

// Records each language the platform's own texts are asked to speak.
class RecordingPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(leadercore::Language language) override { used.push_back(language); }
    std::vector<leadercore::Language> used;
};

inline const std::vector<std::uint32_t> kDraws{0x12345678u, 0x9abcdef0u, 0x0f1e2d3cu, 0x80000000u};

class MarvexLanguageWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        language.follow(
            [this](leadercore::Language chosen) { shownTexts = runview::runTexts(chosen); });
        dialog.create();
        const std::u16string programFolder = (folder.path() / "").u16string();
        connectToolCommands(dialog,
                            {programFolder, [] { return std::u16string(); }, folder.path()});
        main().showWindow(true);
        dialogkit::testing::user::settle();
    }

    dialogkit::Surface& main() { return dialog.surface(); }
    dialogkit::Surface& page(int index) { return dialog.page(index).surface(); }
    // The user picks a language from the language menu.
    void toEnglish() { dialogkit::testing::user::chooseMenuCommand(main(), ids::kCmdEnglish); }
    void toChinese() { dialogkit::testing::user::chooseMenuCommand(main(), ids::kCmdChinese); }

    dialogkit::MemoryUserSettings settings;
    RecordingPlatformTexts platformTexts;
    dialogkit::LanguageChoice language{leadercore::Language::Chinese, &catalog::fullCatalog,
                                       settings, platformTexts};
    dialogkit::testing::BackendServices fakes{iconTable()};
    dialogkit::testing::CyclingRandom random{kDraws};
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    TempFolder folder;
    runview::RunTexts shownTexts = runview::chineseRunTexts();
    MarvexContext context{fakes.services(language.catalog(), language.current()),
                          random,
                          codePage,
                          folder.path() / "Leaders.txt",
                          shownTexts,
                          &language};
    CMarvexDlg dialog{context};
};

}  // namespace marvex::testing
