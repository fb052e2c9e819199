#pragma once
// A window that hosts the mod controls, for their cases whichever program it is. HostParts is
// what every host brings: the recording seams, a fresh working folder with a game folder in
// it, the store that keeps the controls between starts, and the platform's texts. Each
// program's host adds its window and the way its user reaches the controls:
//   open(leaders), main(), mods(), enterRun(tag, land, air, sea), toEnglish(), toChinese(),
//   leave() (the program's own way out), englishCaptions() (captions of its own),
//   requireKnownTags() (the window checks the tag against the known ones), refusals() (the
//   runs its window refuses and the boxes it shows for each), and the numbers kGenerate,
//   kPreview, kOutput, kByIdRange and the text kProgramSeed.
// ModPanelWindow is the fixture of the cases over such a host.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "backend_services.h"
#include "dialog_input.h"
#include "dialogkit/language_choice.h"
#include "dialogkit/memory_user_settings.h"
#include "modpanel/mod_panel_ids.h"
#include "records/utf.h"
#include "temp_folder.h"

namespace mod_tests {

using Texts = std::vector<std::string>;

// A control and its caption.
struct Caption {
    int id;
    std::u16string text;
};

// A run a window refuses, as the user enters it (no sea leaders), and the boxes it shows.
struct Refusal {
    const char* what;
    const char16_t* tag;
    const char16_t* land;
    const char16_t* air;
    const char16_t* firstId;
    const char16_t* seed;
    Texts boxes;
};

inline constexpr const char* kSeedRefusal =
    "随机种子须为空，或为介于 0 和 18446744073709551615 之间的整数。";

// The platform's own texts stay as they are: the cases read only the program's.
class SilentPlatformTexts final : public dialogkit::PlatformTexts {
  public:
    void use(leadercore::Language) override {}
};

struct HostParts {
    explicit HostParts(dialogkit::IconTable icons) : fakes{std::move(icons)} {}

    // Hands the window the game folder and the store, creates and shows it; the boxes of its
    // start are not the case's.
    template <class Window>
    void show(Window& window) {
        window.setModServices({[this] { return gameFolder.u16string(); }, &store});
        window.create();
        window.surface().showWindow(true);
        dialogkit::testing::user::settle();
        fakes.prompter.boxes.clear();
    }

    // The texts of the warning boxes shown so far.
    Texts warnings() const {
        Texts texts;
        for (const auto& box : fakes.prompter.boxes) texts.push_back(leadercore::toUtf8(box.text));
        return texts;
    }

    dialogkit::testing::BackendServices fakes;
    TempFolder folder;
    std::filesystem::path gameFolder = folder.path() / "game";
    std::filesystem::path leadersFile = folder.path() / "Leaders.txt";
    // Where the mod controls are kept between starts, apart from the language choice's.
    dialogkit::MemoryUserSettings store;
    dialogkit::MemoryUserSettings languageStore;
    SilentPlatformTexts platformTexts;
};

// What the output pane of `host`'s window shows.
template <class Host>
std::string paneOf(Host& host) {
    return leadercore::toUtf8(host.main().text(Host::kOutput));
}

template <class Host>
void generateIn(Host& host) {
    dialogkit::testing::user::click(host.main(), Host::kGenerate);
}

// Add, with the folder chooser answering `chosen`.
template <class Host>
void addFolderTo(Host& host, const std::filesystem::path& chosen) {
    host.fakes.files.folderAnswer = chosen.u16string();
    dialogkit::testing::user::click(host.mods(), modpanel::ids::kAddFolder);
}

// The fixture of the cases over one host's window; a case of rows makes a host a row.
template <class Host>
class ModPanelWindow : public ::testing::Test {
  protected:
    std::string modText(int id) { return leadercore::toUtf8(host.mods().text(id)); }
    std::string pane() { return paneOf(host); }
    void generate() { generateIn(host); }
    void addFolder(const std::filesystem::path& chosen) { addFolderTo(host, chosen); }
    // The folder list shows `folders`, in their order.
    void expectListed(const std::vector<std::filesystem::path>& folders) {
        ASSERT_EQ(host.mods().itemCount(modpanel::ids::kFolderList),
                  static_cast<int>(folders.size()));
        for (std::size_t row = 0; row < folders.size(); ++row) {
            EXPECT_EQ(host.mods().itemText(modpanel::ids::kFolderList, static_cast<int>(row)),
                      folders[row].u16string());
        }
    }
    // Check IDs, reading the list it shows and closing it with `close`; the list's text.
    std::string checkIds(const std::function<void(dialogkit::Surface&)>& close) {
        std::u16string shown;
        host.fakes.modal.queueDialog([&](dialogkit::Surface& list) {
            shown = list.text(modpanel::ids::kDuplicatesText);
            close(list);
        });
        dialogkit::testing::user::click(host.mods(), modpanel::ids::kCheckIds);
        return leadercore::toUtf8(shown);
    }

    Host host;
    std::filesystem::path modFolder = host.folder.path() / "MyMod";
};

}  // namespace mod_tests
