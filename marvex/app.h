#pragma once
// CMarvexApp: the program's start-up. It builds the platform and the services, runs the
// main dialog modally and ends when the dialog has ended; the dialog's result is not read.

namespace marvex {

class CMarvexApp {
  public:
    // Returns the process exit code.
    int initInstance(int& argc, char** argv);
};

}  // namespace marvex
