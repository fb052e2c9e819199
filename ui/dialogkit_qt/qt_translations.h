#pragma once
// Qt's own texts in simplified Chinese whatever the system's locale: the standard buttons of
// message boxes and the whole file chooser ("查找范围", "文件名", "打开", "取消", its sizes
// and dates). Every text of the programs is Chinese, so the platform's parts must not fall
// back to English.
#include <QLocale>
#include <QTranslator>

namespace dialogkit::qt {

class PlatformTranslations {
  public:
    // Loads Qt's Chinese catalog, installs it into the running application and makes
    // simplified Chinese Qt's default locale; the destructor puts both back.
    PlatformTranslations();
    ~PlatformTranslations();
    PlatformTranslations(const PlatformTranslations&) = delete;
    PlatformTranslations& operator=(const PlatformTranslations&) = delete;

    // False when Qt's catalog is not installed; Qt's texts then stay English.
    bool loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
    QLocale previousLocale_;
};

}  // namespace dialogkit::qt
