#pragma once
// CMarvexApp of Kolbrin: the start-up. Its only work is to run the main dialog modally; when
// the dialog closes, in any way, the program ends.
#include <optional>

namespace kolbrin {

class CMarvexApp {
  public:
    // --help or --version, answered on standard output without a window: the exit status.
    std::optional<int> answerCommandLine(int argc, char** argv);
    // Returns false, as the platform's start-up of a dialog program does: nothing follows.
    bool InitInstance(int& argc, char** argv);
};

}  // namespace kolbrin
