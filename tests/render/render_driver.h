#pragma once
// What every render program does around its windows, on the backend of the build: draws them
// once in Chinese and once in English into PNG files named <program>-... (Qt offscreen) or
// windows-<program>-... (Win32 under Wine) in the folder of the command line (default: the
// current one), and fails when a picture cannot be written or a window warned.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "backend_services.h"
#include "dialogkit/surface.h"
#include "records/language.h"

namespace render {

// The pictures of one language, named <prefix><suffix>.png.
class Pictures {
  public:
    Pictures(std::filesystem::path folder, std::string prefix)
        : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

    // The window as shown now.
    void save(dialogkit::Surface& window, const std::string& suffix);
    // The modal dialog that `open` shows, as it first shows.
    void saveDialog(dialogkit::testing::BackendServices& kit, const std::function<void()>& open,
                    const std::string& suffix);
    // A window that warned while being drawn shows the box's moment, not its own.
    void checkNoWarnings(const dialogkit::testing::BackendServices& kit);
    bool ok() const { return ok_; }

  private:
    std::filesystem::path folder_;
    std::string prefix_;
    bool ok_ = true;
};

// Draws every window of the program in `language` into `pictures`.
using DrawWindows = std::function<void(Pictures& pictures, leadercore::Language language)>;

// The program's main: both languages, EXIT_SUCCESS when every picture was written.
int renderBothLanguages(int argc, char** argv, const std::string& program, const DrawWindows& draw);

}  // namespace render
