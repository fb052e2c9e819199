#pragma once
// The numbers of the mod controls, the same in both programs (Marvex's page "全局", Kolbrin's
// group "使用ID生成"), and of the dialog that lists the IDs defined twice.
namespace modpanel::ids {

inline constexpr int kFirstId = 1951;        // edit: the run's first ID
inline constexpr int kNextFree = 1952;       // check box: move to the first free range
inline constexpr int kSeed = 1953;           // edit: empty, or the seed of a replayable run
inline constexpr int kFolderList = 1954;     // list: game and mod folders, in reading order
inline constexpr int kAddFolder = 1955;      // button: the platform's folder chooser
inline constexpr int kRemoveFolder = 1956;   // button: the selected folder goes
inline constexpr int kAddGameFolder = 1957;  // button: enabled where the game was found
inline constexpr int kCheckIds = 1958;       // button: the IDs defined more than once

inline constexpr int kDuplicatesDialog = 1960;
inline constexpr int kDuplicatesText = 1961;  // read-only, so the list can be copied

}  // namespace modpanel::ids
