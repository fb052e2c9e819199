// The Qt backend's production platform.
#include <QApplication>
#include <QIcon>

#include "dialogkit/platform.h"
#include "dialogkit_qt/qt_display_check.h"
#include "dialogkit_qt/qt_services.h"
#include "dialogkit_qt/qt_text.h"
#include "dialogkit_qt/qt_toolkit.h"
#include "dialogkit_qt/qt_translations.h"

namespace dialogkit {

// Members are built in the order declared below and destroyed in reverse, so the application
// exists before the translations, toolkit and services and outlives them.
struct Platform::Impl {
    Impl(int& argc, char** argv, PlatformOptions options)
        : displayCheck(argv[0]),
          application(argc, argv),
          toolkit(std::move(options.icons)),
          prompter(options.applicationName) {
        // Runs once all members are built, so Qt's messages from making the translations, toolkit
        // and services are held back too and replayed here.
        displayCheck.passed();
        QApplication::setApplicationName(qt::toQString(options.applicationName));
        // The lookup goes through the toolkit because options.icons was moved into it; a number
        // that is not in the table sets no window icon.
        const auto icon = toolkit.icons().find(options.applicationIcon);
        if (icon != toolkit.icons().end()) {
            QApplication::setWindowIcon(QIcon(qt::toQString(icon->second)));
        }
    }

    qt::DisplayCheck displayCheck;  // made first: it watches the application being made
    QApplication application;
    qt::PlatformTranslations translations;
    qt::QtToolkit toolkit;
    qt::QtPrompter prompter;
    BlockingModalLoop modal;
    qt::QtLinkOpener links;
    qt::QtFileChooser files;
};

// Qt keeps the reference to argc and the argv pointer, so both must outlive this object.
Platform::Platform(int& argc, char** argv, PlatformOptions options)
    : impl_(std::make_unique<Impl>(argc, argv, std::move(options))) {}

Platform::~Platform() = default;

PlatformTexts& Platform::platformTexts() {
    return impl_->translations;
}

Services Platform::services(const leadercore::StringCatalog& catalog,
                            const leadercore::Language& language) {
    return Services{impl_->toolkit, impl_->modal, impl_->prompter, impl_->links,
                    impl_->files,   catalog,      language};
}

}  // namespace dialogkit
