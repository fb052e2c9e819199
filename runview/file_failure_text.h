#pragma once
// The reason of a failed write as the windows show it, in the language of their texts.
#include <filesystem>
#include <string>
#include <string_view>

#include "files/file_failure.h"
#include "runview/run_texts.h"

namespace runview {

// One short clause, without a full stop; for a failure no kind names, the system's words.
std::u16string fileFailureReason(const RunTexts& texts, const leadercore::FileFailure& failure);

// The line of a report that says which file it is about: the whole path, so that a name
// alone never leaves the user guessing the folder. Starts with its line break.
std::u16string fileLine(const RunTexts& texts, const std::filesystem::path& file);

// A window's report of a failed write: its own fixed text stays the first line, then the
// file's whole path and the reason, each on a line of its own.
std::u16string fileFailureReport(const RunTexts& texts, std::u16string_view fixedText,
                                 const std::filesystem::path& file,
                                 const leadercore::FileFailure& failure);

// A write that failed in mid-run and left the file as it was: the file's whole path, and
// why.
std::u16string writeFailedText(const RunTexts& texts, const std::filesystem::path& file,
                               const leadercore::FileFailure& failure);

}  // namespace runview
