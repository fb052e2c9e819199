#pragma once
// Qt's own texts in the language of the programs' windows whatever the system's locale: the
// standard buttons of message boxes and the whole file chooser ("查找范围", "文件名",
// "打开", "取消", its sizes and dates). Chinese unless the user asked for English, so the
// platform's parts never fall back to the system's language.
#include <QLocale>
#include <QTranslator>

#include "dialogkit/platform_texts.h"

namespace dialogkit::qt {

class PlatformTranslations final : public PlatformTexts {
  public:
    // Loads Qt's Chinese catalog, installs it into the running application and makes
    // simplified Chinese Qt's default locale; the destructor puts both back.
    PlatformTranslations();
    ~PlatformTranslations() override;
    PlatformTranslations(const PlatformTranslations&) = delete;
    PlatformTranslations& operator=(const PlatformTranslations&) = delete;

    // English: Qt's own texts (its source language) and an English locale; Chinese again:
    // the Chinese catalog and locale.
    void use(leadercore::Language language) override;

    // False when Qt's catalog is not installed; Qt's texts then stay English.
    bool loaded() const { return loaded_; }
    bool installed() const { return installed_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
    bool installed_ = false;
    QLocale previousLocale_;
};

}  // namespace dialogkit::qt
