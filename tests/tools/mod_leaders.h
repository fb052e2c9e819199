#pragma once
// A mod's leader file, written where the game looks for it: history/leaders/<name>.
#include <filesystem>
#include <string>

#include "temp_folder.h"

inline void writeLeaders(const std::filesystem::path& mod, const char* name,
                         const std::string& bytes) {
    std::filesystem::create_directories(mod / "history" / "leaders");
    writeBytes(mod / "history" / "leaders" / name, bytes);
}
