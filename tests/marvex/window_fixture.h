/*
 * Gives each test a freshly built main window and drives it with simulated mouse, key and
 * clipboard input. Constructing the fixture builds the dialog object from the members declared
 * before it; SetUp then creates and shows the window, so the helpers that look up widgets work
 * only after that. Widgets are found by id, on the main window or on one page.
 */
#pragma once
// The Marvex main window built on the real Qt widgets (offscreen), with recording seams,
// a fresh working folder and the real random service.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QString>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>

#include "catalogs.h"
#include "code_page.h"
#include "dialogkit_qt/qt_widgets.h"
#include "dialogkit_qt/test_access.h"
#include "icon_resources.h"
#include "marvex_dlg.h"
#include "marvex_ids.h"
#include "qt_input.h"
#include "system_random.h"
#include "temp_folder.h"
#include "test_services.h"

namespace marvex::testing {

namespace input = dialogkit::testing;

class MarvexWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        dialog.create();
        dialog.surface().showWindow(true);
        input::settle();
    }

    dialogkit::Surface& main() { return dialog.surface(); }
    dialogkit::Surface& page(int index) { return dialog.page(index).surface(); }
    QWidget* widget(int id) { return dialogkit::qt::widget(main(), id); }
    QWidget* pageWidget(int index, int id) { return dialogkit::qt::widget(page(index), id); }

    void retype(QWidget* edit, const QString& text) { input::retypeText(edit, text); }
    // Replaces the whole text at once through the clipboard.
    void paste(QWidget* edit, const QString& text) {
        edit->setFocus();
        QApplication::clipboard()->setText(text);
        // Select all has to come first: the paste then replaces the selection, while without it
        // the old text would stay beside the new.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        input::settle();
    }
    void retypeCount(int id, const QString& text) { retype(widget(id), text); }
    void click(int id) { input::clickCenter(widget(id)); }
    // A click on the tab, as the user switches pages.
    void choosePage(int index) {
        QTabBar* bar = static_cast<dialogkit::qt::TabControlWidget*>(widget(ids::kTabs))->bar();
        // tabRect is in the bar's own coordinates, so the click goes to the bar and not to the tab
        // control.
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
        input::settle();
    }
    std::filesystem::path leadersFile() const { return folder.path() / "Leaders.txt"; }

    // Declaration order matters: context is initialised from fakes, random, codePage and folder,
    // and dialog from context. Destruction runs backwards, so dialog goes first.
    dialogkit::testing::TestServices fakes{iconTable()};
    leadercore::SystemRandom random;
    leadercore::CodePage codePage = leadercore::CodePage::Latin1;
    TempFolder folder;
    MarvexContext context{fakes.services(catalog::fullCatalog()), random, codePage,
                          folder.path() / "Leaders.txt"};
    CMarvexDlg dialog{context};
};

}  // namespace marvex::testing
