// The Win32 backend's production platform. The program's icons and dialogs are resources
// of the program itself, so the options' icon table is not needed here.
#include "dialogkit/platform.h"
#include "dialogkit_win32/win32_services.h"
#include "dialogkit_win32/win32_toolkit.h"

namespace dialogkit {
namespace {

// The buttons of message boxes and the file chooser are the system's own and speak its
// language, whichever language the programs' windows speak.
class SystemTexts final : public PlatformTexts {
  public:
    void use(leadercore::Language) override {}
};

}  // namespace

struct Platform::Impl {
    explicit Impl(const PlatformOptions& options) : prompter(options.applicationName) {}

    win32::Win32Toolkit toolkit;
    win32::MessageBoxPrompter prompter;
    BlockingModalLoop modal;
    win32::ShellLinkOpener links;
    win32::OpenFileNameChooser files;
    SystemTexts texts;
};

// The platform's C runtime has parsed the command line already; nothing reads it.
Platform::Platform(int& /*argc*/, char** /*argv*/, PlatformOptions options)
    : impl_(std::make_unique<Impl>(options)) {}

Platform::~Platform() = default;

PlatformTexts& Platform::platformTexts() {
    return impl_->texts;
}

Services Platform::services(const leadercore::StringCatalog& catalog,
                            const leadercore::Language& language) {
    return Services{impl_->toolkit, impl_->modal, impl_->prompter, impl_->links,
                    impl_->files,   catalog,      language};
}

}  // namespace dialogkit
