#pragma once
// What a window program answers from its command line before it opens a window, so that
// it needs no display: --help, --version, and an option it does not know. Its own options
// are --help, --version and --lang; an argument that does not begin with "--" is left to
// the toolkit (Qt's -platform, -style ...).
#include <iosfwd>
#include <optional>
#include <string_view>

namespace dialogkit {

struct ProgramAnswers {
    std::string_view name;     // as typed to start it
    std::string_view summary;  // what the program does, one line or a few
    std::string_view version;  // four numbers, as its About box shows them
};

inline constexpr int kUnknownOptionStatus = 2;

// The answer to the first --help or --version among the arguments, on `out`, or to the
// first option the program does not know, one line on `errors`; and the exit status. None
// when the program is to open its window.
std::optional<int> answerStartOptions(int argc, const char* const* argv,
                                      const ProgramAnswers& program, std::ostream& out,
                                      std::ostream& errors);

}  // namespace dialogkit
