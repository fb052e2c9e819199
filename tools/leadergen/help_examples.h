#pragma once
// The examples at the end of --help, written for the shell the platform's users type into:
// a POSIX shell on Linux, cmd on Windows (no ~, no backslash line continuation, backslashes
// in paths).
namespace leadergen {

const char* helpExamples();

}  // namespace leadergen
