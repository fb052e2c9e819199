#pragma once
// Standard input, output and error as a run needs them: there, and not fatal to write.
namespace leadergen {

// Call before any file is opened. A descriptor 0-2 that the caller closed would be handed
// to the next file opened, and status lines meant for standard error would land in
// Leaders.txt; it is held open on the null device instead, read-only, so that writes to
// it still fail as writes to a closed stream do. A reader gone from a pipe makes writes
// fail instead of ending the process: the run finishes and reports by its exit status.
void prepareStandardStreams();

}  // namespace leadergen
