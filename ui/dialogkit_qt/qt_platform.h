#pragma once
// The production platform of a program: the Qt application object and the production
// services (toolkit, message boxes, modal loop, mail links, file chooser). A program's
// start-up creates one on the stack and hands out services(); nothing here is global.
#include <memory>
#include <string>

#include "dialogkit/services.h"
#include "dialogkit_qt/qt_toolkit.h"

namespace dialogkit::qt {

struct PlatformOptions {
    std::u16string applicationName;  // also the caption of message boxes
    IconTable icons;
    int applicationIcon = 0;  // icon resource number of the program, 0 for none
};

class QtPlatform {
  public:
    QtPlatform(int& argc, char** argv, PlatformOptions options);
    ~QtPlatform();
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    Services services(const leadercore::StringCatalog& catalog);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dialogkit::qt
