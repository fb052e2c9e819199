#pragma once

namespace leadergen {
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitIoFailure = 1;   // the previous file is kept
inline constexpr int kExitRefused = 2;     // nothing was touched
inline constexpr int kExitDuplicates = 3;  // --check found IDs defined more than once
}  // namespace leadergen
