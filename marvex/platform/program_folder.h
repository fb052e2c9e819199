#pragma once
// The folder that holds the running program, ending in its separator: song.txt is written
// there, and a program placed inside the game's folder opens the music chooser there.
#include <cstddef>
#include <string>

namespace marvex::platform {

// Room for the program's path at the first attempt; a longer path gets a larger buffer,
// never a truncated folder.
inline constexpr std::size_t kProgramPathCapacity = 260;

// Empty when the system cannot name the program's file.
std::u16string programFolder(std::size_t firstCapacity = kProgramPathCapacity);

}  // namespace marvex::platform
