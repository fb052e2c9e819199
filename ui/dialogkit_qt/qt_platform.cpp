#include "dialogkit_qt/qt_platform.h"

#include <QApplication>
#include <QIcon>

#include "dialogkit_qt/qt_services.h"
#include "dialogkit_qt/qt_text.h"

namespace dialogkit::qt {

struct QtPlatform::Impl {
    Impl(int& argc, char** argv, PlatformOptions options)
        : application(argc, argv),
          toolkit(std::move(options.icons)),
          prompter(options.applicationName) {
        QApplication::setApplicationName(toQString(options.applicationName));
        const auto icon = toolkit.icons().find(options.applicationIcon);
        if (icon != toolkit.icons().end()) {
            QApplication::setWindowIcon(QIcon(toQString(icon->second)));
        }
    }

    QApplication application;
    QtToolkit toolkit;
    QtPrompter prompter;
    BlockingModalLoop modal;
    QtLinkOpener links;
    QtFileChooser files;
};

QtPlatform::QtPlatform(int& argc, char** argv, PlatformOptions options)
    : impl_(std::make_unique<Impl>(argc, argv, std::move(options))) {}

QtPlatform::~QtPlatform() = default;

Services QtPlatform::services(const leadercore::StringCatalog& catalog) {
    return Services{impl_->toolkit, impl_->modal, impl_->prompter,
                    impl_->links,   impl_->files, catalog};
}

}  // namespace dialogkit::qt
