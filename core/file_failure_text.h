#pragma once
// The reason of a failed write as the windows show it, in Chinese.
#include <filesystem>
#include <string>
#include <string_view>

#include "file_failure.h"

namespace leadercore {

// One short clause, without a full stop; for a failure no kind names, the system's words.
std::u16string fileFailureReason(const FileFailure& failure);

// A window's report of a failed write: its own fixed text stays the first line, then the
// file as it was asked for and the reason, each on a line of its own.
std::u16string fileFailureReport(std::u16string_view fixedText, const std::filesystem::path& file,
                                 const FileFailure& failure);

// A write that failed in mid-run and left the file as it was: the file as it was asked
// for, and why.
std::u16string writeFailedText(const std::filesystem::path& file, const FileFailure& failure);

}  // namespace leadercore
