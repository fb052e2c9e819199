/*
 * Draws a program's windows in both languages and turns the outcome into an exit code. Each
 * language has its own Pictures, whose ok flag starts true and can only fall, so one failed
 * picture or warning fails the run.
 */
#include "render_driver.h"

#include <cstdio>
#include <cstdlib>

#include "render_backend.h"

namespace render {

void Pictures::save(dialogkit::Surface& window, const std::string& suffix) {
    // The save stands left of the && so that a picture is still written after an earlier one
    // failed.
    ok_ = saveSurfacePicture(window, folder_ / (prefix_ + suffix + ".png")) && ok_;
}

void Pictures::saveDialog(dialogkit::testing::BackendServices& kit,
                          const std::function<void()>& open, const std::string& suffix) {
    // Queued before open runs, so the handler is already waiting when the modal dialog shows.
    kit.modal.queueDialog([this, suffix](dialogkit::Surface& dialog) { save(dialog, suffix); });
    open();
}

void Pictures::checkNoWarnings(const dialogkit::testing::BackendServices& kit) {
    if (kit.prompter.boxes.empty()) return;
    std::fprintf(stderr, "unexpected warning while rendering\n");
    ok_ = false;
}

int renderBothLanguages(int argc, char** argv, const std::string& program,
                        const DrawWindows& draw) {
    return withWindowSystem(argc, argv, [&] {
        const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
        const std::string prefix = std::string(kPicturePrefix) + program;
        Pictures chinese(folder, prefix);
        draw(chinese, leadercore::Language::Chinese);
        Pictures english(folder, prefix + "-en");
        draw(english, leadercore::Language::English);
        return chinese.ok() && english.ok() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

}  // namespace render
