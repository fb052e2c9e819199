#pragma once
// Splits a Windows command line (GetCommandLineW) into its arguments by the C runtime's
// rules, so that leadergen takes its wide arguments without loading the shell's library,
// which under Wine alone costs more than the rest of a small program's start.
#include <string>
#include <string_view>
#include <vector>

namespace leadergen {

// The program's name first: up to the first blank outside double quotes, the quotes
// dropped, a backslash taken as it is. Then each argument, separated by blanks (space,
// tab) outside quotes:
// - 2n backslashes and a double quote: n backslashes, and the quote opens or closes a
//   quoted stretch;
// - 2n+1 backslashes and a double quote: n backslashes and a literal double quote;
// - backslashes before anything else are taken as they are;
// - two double quotes inside a quoted stretch: a literal double quote, still quoted;
// - a quoted stretch still open at the end ends with the line.
std::vector<std::u16string> splitWindowsCommandLine(std::u16string_view line);

}  // namespace leadergen
