#pragma once
// Where a window's run goes among the IDs the game and the mods already define: read the
// folders, then refuse a range that holds one, or move it to the first free range when the
// user asked. The answer carries the words the window shows.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "mod_texts.h"

namespace modpanel {

struct WindowPlacement {
    std::optional<std::int64_t> firstId;  // none: refused, `refusal` says why
    std::u16string refusal;
    std::u16string paneNote;  // with the next free range: which range the run took
};

// `count` leaders from `firstId` on; `replaced` is the file the run replaces, whose IDs are
// about to go. The answer's words come from `texts`.
WindowPlacement placeWindowRun(const std::vector<std::u16string>& folders, std::int64_t firstId,
                               std::int64_t count, bool nextFree,
                               const std::filesystem::path& replaced, const text::ModTexts& texts);

// The folders as paths for the reader.
std::vector<std::filesystem::path> folderPaths(const std::vector<std::u16string>& folders);

}  // namespace modpanel
