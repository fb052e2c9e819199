#pragma once
// CMarvexApp of Kolbrin: the start-up. Its only work is to run the main dialog modally; when
// the dialog closes, in any way, the program ends.
namespace kolbrin {

class CMarvexApp {
  public:
    // Returns false, as the platform's start-up of a dialog program does: nothing follows.
    bool InitInstance(int& argc, char** argv);
};

}  // namespace kolbrin
