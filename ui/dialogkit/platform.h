#pragma once
// The production platform of a program: the toolkit's application object and the
// production services (toolkit, message boxes, modal loop, mail links, file chooser). A
// program's start-up creates one on the stack and hands out services(); nothing here is
// global. Each backend library defines this class; a program links exactly one.
#include <map>
#include <memory>
#include <string>

#include "dialogkit/platform_texts.h"
#include "dialogkit/services.h"

namespace dialogkit {

// Icon resource number -> where the backend finds the picture: a Qt resource path (":/...")
// for the Qt backend. The Win32 backend needs no table: its icons are resources of the
// program itself under their numbers.
using IconTable = std::map<int, std::u16string>;

struct PlatformOptions {
    std::u16string applicationName;  // also the caption of message boxes
    IconTable icons;
    int applicationIcon = 0;  // icon resource number of the program, 0 for none
};

class Platform {
  public:
    Platform(int& argc, char** argv, PlatformOptions options);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // `language` is the language the windows speak, which follows the user's choice.
    Services services(const leadercore::StringCatalog& catalog,
                      const leadercore::Language& language = Services::kChineseOnly);
    // Chinese from the start; a program that offers English switches it here.
    PlatformTexts& platformTexts();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dialogkit
