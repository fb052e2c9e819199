#pragma once
// Kolbrin's window with a language choice: Chinese until the user picks English from the
// window's context menu. The draws of its random service are the same for every run of a
// case.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "cycling_random.h"
#include "dialog_input.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "icon_resources.h"
#include "kolbrin_ids.h"
#include "main_dialog.h"
#include "temp_folder.h"

namespace kolbrin::testing {

// Records each language the platform's own texts are asked to speak.
class RecordingPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(leadercore::Language language) override { used.push_back(language); }
    std::vector<leadercore::Language> used;
};

inline const std::vector<std::uint32_t> kDraws{0x2468ace0u, 0x13579bdfu, 0xfedcba98u, 0x00000001u};

class KolbrinLanguageWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        main().showWindow(true);
        dialogkit::testing::user::settle();
    }
    dialogkit::Surface& main() { return dialog.surface(); }
    // The user opens the window's context menu and picks `command` from it.
    void chooseFromContextMenu(int command) {
        kit.modal.answerPopupsWith(command);
        dialogkit::testing::user::rightClickDialog(main());
    }
    void toEnglish() { chooseFromContextMenu(ids::kCmdEnglish); }
    void toChinese() { chooseFromContextMenu(ids::kCmdChinese); }

    dialogkit::MemoryUserSettings settings;
    RecordingPlatformTexts platformTexts;
    dialogkit::LanguageChoice language{leadercore::Language::Chinese, &catalog::compactCatalog,
                                       settings, platformTexts};
    dialogkit::testing::BackendServices kit{iconTable()};
    dialogkit::testing::CyclingRandom random{kDraws};
    TempFolder folder;
    CMarvexDlg dialog{kit.services(language.catalog(), language.current()), random,
                      folder.path() / "Leaders.txt", &language};
};

}  // namespace kolbrin::testing
