#pragma once
// Why a window could not read the listed folders, through a window that hosts the mod
// controls (see mod_panel_window.h), written once and run for each program: Generate and
// Check IDs each say so in a box that names the folder or file (and line) and gives the why
// in the window's language, no English word of ours in a Chinese box and no Chinese in an
// English one.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialog_input.h"
#include "files/path_text.h"
#include "mod_controls_support.h"
#include "mod_panel_english_cases.h"
#include "mod_panel_window.h"
#include "modpanel/mod_panel_ids.h"
#include "reason_words.h"
#include "records/utf.h"

namespace mod_tests {

template <class Host>
class ModPanelReadReasons : public ::testing::Test {};
TYPED_TEST_SUITE_P(ModPanelReadReasons);

// A mod folder the reader stops at: how it is made once listed, and what the box names
// before the why.
struct UnreadFolder {
    const char* name;
    std::function<void(const std::filesystem::path& mod)> arrange;
    std::function<std::string(const std::filesystem::path& mod)> named;
};

inline std::vector<UnreadFolder> unreadFolders() {
    namespace fs = std::filesystem;
    const auto fileAt = [](const char* file, int line) {
        return [file, line](const fs::path& mod) { return place(mod, file, line); };
    };
    std::vector<UnreadFolder> cases{
        {"RemovedAfterItWasListed", [](const fs::path& mod) { fs::remove_all(mod); },
         [](const fs::path& mod) { return leadercore::pathText(mod); }},
        {"BlockNeverClosed",
         [](const fs::path& mod) { writeLeaders(mod, "GER.txt", "1 = { }\n2 = {\n"); },
         fileAt("GER.txt", 2)},
        {"QuoteNeverClosed",
         [](const fs::path& mod) { writeLeaders(mod, "GER.txt", "1 = { name = \"A\n}\n"); },
         fileAt("GER.txt", 1)},
        {"StrayClosingBrace",
         [](const fs::path& mod) { writeLeaders(mod, "GER.txt", "1 = { }\n}\n"); },
         fileAt("GER.txt", 2)},
    };
#ifdef __linux__
    // Reading this file fails with EIO at once: a read error caused, not pretended.
    cases.push_back({"ReadError",
                     [](const fs::path& mod) {
                         fs::create_directories(mod / "history" / "leaders");
                         fs::create_symlink("/proc/self/mem", mod / "history/leaders/GER.txt");
                     },
                     [](const fs::path& mod) {
                         return leadercore::pathText(mod / "history" / "leaders" / "GER.txt");
                     }});
#endif
    return cases;
}

TYPED_TEST_P(ModPanelReadReasons, AReadRefusalIsWordedWhollyInTheWindowsLanguage) {
    struct Wording {
        bool english;
        std::string opening;
        std::string closing;  // after Generate's why; Check IDs ends with the why
    };
    const Wording wordings[] = {
        {false, "读取模组文件夹出错：", kNothingWritten},
        {true, "Reading the mod folders failed: ", "\r\nNothing was written."},
    };
    for (const UnreadFolder& folder : unreadFolders()) {
        for (const bool generating : {true, false}) {
            for (const Wording& wording : wordings) {
                SCOPED_TRACE(std::string(folder.name) + (generating ? " Generate " : " Check ") +
                             (wording.english ? "English" : "Chinese"));
                TypeParam h;  // a window of its own for each
                const std::filesystem::path modFolder = h.folder.path() / "MyMod";
                writeLeaders(modFolder, "ENG.txt", leaderBlocks({7}));
                h.open();
                if (wording.english) h.toEnglish();
                addFolderTo(h, modFolder);
                folder.arrange(modFolder);
                h.fakes.prompter.boxes.clear();
                if (generating) {
                    h.enterRun(u"GER", u"1", u"0", u"0");
                    generateIn(h);
                } else {
                    user::click(h.mods(), mod::kCheckIds);
                    EXPECT_TRUE(h.fakes.modal.dialogTitles.empty());
                }
                const Texts boxes = h.warnings();
                ASSERT_EQ(boxes.size(), 1u);
                const std::string& box = boxes.front();
                const std::string named = wording.opening + folder.named(modFolder);
                ASSERT_EQ(box.rfind(named, 0), 0u) << box;
                const std::string closing = generating ? wording.closing : "";
                ASSERT_GE(box.size(), named.size() + closing.size()) << box;
                EXPECT_EQ(box.substr(box.size() - closing.size()), closing) << box;
                const std::string why =
                    box.substr(named.size(), box.size() - named.size() - closing.size());
                EXPECT_EQ(holdsChinese(why), !wording.english) << box;
                if (wording.english) {
                    EXPECT_FALSE(holdsChinese(box)) << box;
                } else {
                    EXPECT_EQ(
                        reason_tests::englishWordsOutsideSystemWords(leadercore::fromUtf8(why)),
                        std::vector<std::u16string>{})
                        << box;
                }
                EXPECT_FALSE(std::filesystem::exists(h.leadersFile)) << box;
            }
        }
    }
}

REGISTER_TYPED_TEST_SUITE_P(ModPanelReadReasons, AReadRefusalIsWordedWhollyInTheWindowsLanguage);

}  // namespace mod_tests
