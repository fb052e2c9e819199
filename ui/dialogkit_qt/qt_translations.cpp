#include "dialogkit_qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace dialogkit::qt {
namespace {

// Debian ships it in qt6-translations-l10n, in Qt's own translations folder.
constexpr char kQtCatalog[] = "qtbase_zh_CN";

}  // namespace

PlatformTranslations::PlatformTranslations() {
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    loaded_ = translator_.load(QLatin1String(kQtCatalog),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded_) QCoreApplication::installTranslator(&translator_);
}

PlatformTranslations::~PlatformTranslations() {
    if (loaded_) QCoreApplication::removeTranslator(&translator_);
    QLocale::setDefault(previousLocale_);
}

}  // namespace dialogkit::qt
