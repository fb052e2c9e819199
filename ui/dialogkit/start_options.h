#pragma once
// The two questions a window program answers from its command line before it opens a
// window, so that they need no display: --help and --version. Every other argument is left
// to the toolkit.
#include <iosfwd>
#include <optional>
#include <string_view>

namespace dialogkit {

struct ProgramAnswers {
    std::string_view name;     // as typed to start it
    std::string_view summary;  // what the program does, one line or a few
    std::string_view version;  // four numbers, as its About box shows them
};

// The answer to the first --help or --version among the arguments, on `out`, and the exit
// status; none when the program is to open its window.
std::optional<int> answerStartOptions(int argc, const char* const* argv,
                                      const ProgramAnswers& program, std::ostream& out);

}  // namespace dialogkit
