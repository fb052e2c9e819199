/*
 * Switches Qt's own texts and default locale between Chinese and English by installing or removing
 * a single translator. The locale changes even if the catalog failed to load.
 */
#include "dialogkit_qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace dialogkit::qt {
namespace {

// Debian ships it in qt6-translations-l10n, in Qt's own translations folder.
constexpr char kQtCatalog[] = "qtbase_zh_CN";

}  // namespace

// previousLocale_ is initialised before this body runs, so it holds the default locale from before
// use() replaces it.
PlatformTranslations::PlatformTranslations() {
    loaded_ = translator_.load(QLatin1String(kQtCatalog),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    use(leadercore::Language::Chinese);
}

PlatformTranslations::~PlatformTranslations() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
    QLocale::setDefault(previousLocale_);
}

void PlatformTranslations::use(leadercore::Language language) {
    const bool chinese = language == leadercore::Language::Chinese;
    QLocale::setDefault(chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                : QLocale(QLocale::English, QLocale::UnitedStates));
    if (chinese && loaded_ && !installed_)
        installed_ = QCoreApplication::installTranslator(&translator_);
    // removeTranslator() returns true on success, so the negation leaves installed_ true only if
    // removal failed.
    if (!chinese && installed_) installed_ = !QCoreApplication::removeTranslator(&translator_);
}

}  // namespace dialogkit::qt
