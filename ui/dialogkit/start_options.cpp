/*
 * Reads the command line once, left to right, and lets the first argument that calls for an answer
 * decide the result. Unknown options go to the error stream, help and version text to the output
 * stream. A finished walk yields no status, which tells the caller to open its window.
 */
#include "dialogkit/start_options.h"

#include <ostream>
#include <string_view>

#include "dialogkit/language_choice.h"

namespace dialogkit {

namespace {

constexpr int kAnswered = 0;
constexpr int kAnswerNotWritten = 1;

int finished(std::ostream& out) {
    out.flush();
    // The flush comes first because a buffered write can fail only then; a full disk therefore
    // gives 1 instead of 0.
    return out ? kAnswered : kAnswerNotWritten;
}

// --lang takes its value as the next argument or after "=".
bool takesNextArgument(std::string_view argument) {
    return argument == kLanguageOption;
}

// "--lang=en" passes because "=" follows the name, while "--language" is refused.
bool isOwnOption(std::string_view argument) {
    return argument == "--help" || argument == "--version" || argument == kLanguageOption ||
           (argument.starts_with(kLanguageOption) &&
            argument.substr(kLanguageOption.size()).starts_with('='));
}

}  // namespace

std::optional<int> answerStartOptions(int argc, const char* const* argv,
                                      const ProgramAnswers& program, std::ostream& out,
                                      std::ostream& errors) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with("--") && !isOwnOption(argument)) {
            errors << program.name << ": unknown option '" << argument << "' (" << program.name
                   << " --help lists the options)\n";
            return kUnknownOptionStatus;
        }
        // Steps over the value, so in "--lang --help" the second word is not answered as a
        // request. With "--lang" last, the index just passes argc and the loop ends.
        if (takesNextArgument(argument)) ++i;
        if (argument == "--version") {
            out << program.name << " " << program.version << "\n";
            return finished(out);
        }
        if (argument == "--help") {
            out << "Usage: " << program.name << " [--help] [--version] [--lang zh|en]\n\n"
                << program.summary << "\n\n"
                << "Options:\n"
                << "  --help        Print this help and exit\n"
                << "  --version     Print the version and exit\n"
                << "  --lang zh|en  Open the window in Chinese (zh) or English (en) for this\n"
                << "                start, whatever language was chosen in the window\n";
            return finished(out);
        }
    }
    return std::nullopt;
}

}  // namespace dialogkit
