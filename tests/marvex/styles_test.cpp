// The main window under every Qt style installed (QT_STYLE_OVERRIDE picks one for the user):
// every tab stays reachable, scrolled into view where the tabs do not fit the bar, and the
// tab bar covers no page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <string>

#include "backend_services.h"
#include "catalog/catalogs.h"
#include "code_pages/code_page.h"
#include "dialog_input.h"
#include "dialogkit_qt/qt_widgets.h"
#include "dialogkit_qt/test_access.h"
#include "icon_resources.h"
#include "main_dialog.h"
#include "marvex_ids.h"
#include "qt_input.h"
#include "random/system_random.h"
#include "records/language.h"
#include "temp_folder.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;

// The style of the case, and the application's own back afterwards.
class StyleInForce {
  public:
    explicit StyleInForce(const QString& name) : before_(QApplication::style()->name()) {
        QApplication::setStyle(name);
    }
    ~StyleInForce() { QApplication::setStyle(before_); }
    StyleInForce(const StyleInForce&) = delete;
    StyleInForce& operator=(const StyleInForce&) = delete;

  private:
    QString before_;
};

void checkTheTabsInEveryLanguage(const QString& style) {
    for (const leadercore::Language language :
         {leadercore::Language::Chinese, leadercore::Language::English}) {
        SCOPED_TRACE(std::string(leadercore::inLanguage(language, std::string_view("Chinese"),
                                                        std::string_view("English"))));
        dialogkit::testing::BackendServices fakes{iconTable()};
        leadercore::SystemRandom random;
        leadercore::CodePage codePage = leadercore::CodePage::Latin1;
        TempFolder folder;
        const leadercore::Language& shown = language;
        MarvexContext context{fakes.services(catalog::fullCatalog(language), shown), random,
                              codePage, folder.path() / "Leaders.txt"};
        CMarvexDlg dialog(context);
        dialog.create();
        dialogkit::Surface& main = dialog.surface();
        main.showWindow(true);
        user::settle();
        auto* tabs =
            static_cast<dialogkit::qt::TabControlWidget*>(dialogkit::qt::widget(main, ids::kTabs));
        const QTabBar* bar = tabs->bar();
        ASSERT_EQ(tabs->style()->name(), QApplication::style()->name());
        const QRect barArea = bar->geometry();
        for (int index = 0; index < ids::kPageCount; ++index) {
            // Reached by the keys, the tab is in view inside the bar (past its scroll buttons).
            main.setFocus(ids::kTabs);
            while (main.currentIndex(ids::kTabs) != index)
                user::pressOnFocus(main, user::Key::Tab, {.control = true});
            const QRect tab = bar->tabRect(index);
            EXPECT_TRUE(bar->rect().contains(tab)) << style.toStdString() << " tab " << index;
            const dialogkit::PixelRect page = dialog.page(index).surface().windowRect();
            EXPECT_GT(page.y, barArea.bottom()) << style.toStdString() << " page " << index;
            EXPECT_FALSE(tabs->grab().isNull());
        }
    }
}

TEST(MarvexStyles, EveryStyleShowsEveryTabAndCoversNoPage) {
    const QStringList styles = QStyleFactory::keys();
    ASSERT_FALSE(styles.isEmpty());
    for (const QString& style : styles) {
        SCOPED_TRACE(style.toStdString());
        const StyleInForce inForce(style);
        checkTheTabsInEveryLanguage(style);
    }
}

}  // namespace
}  // namespace marvex::testing
