// A list box whose items may be wider than itself (folder paths) never cuts one short with
// an ellipsis: the user scrolls sideways to it instead, as both backends do
// (tests/dialogkit_contract).
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "dialogkit_qt/test_access.h"
#include "sample_dialog.h"
#include "test_services.h"

namespace {

using namespace dialogkit;

constexpr int kList = 1954;
constexpr ControlSpec kControls[] = {
    {kList, ControlKind::ListBox, {4, 4, 90, 35}, {}, kHScroll | kItemTips, u"Folders read"},
};
constexpr DialogTemplate kDialog{102, DialogKind::Popup,    u"Marvex", 100,
                                 50,  {u"MS Shell Dlg", 9}, kControls};

constexpr char16_t kModFolder[] =
    u"C:\\Program Files (x86)\\Paradox Interactive\\Hearts of Iron III\\mod\\My Mod";

TEST(ListBoxReading, CutsNoFolderShortWithAnEllipsis) {
    dialogkit::testing::TestServices fakes;
    const std::unique_ptr<Surface> surface = fakes.toolkit.build(kDialog, sample::catalog());
    surface->showWindow(true);
    surface->insertItem(kList, -1, u"/short");
    surface->insertItem(kList, -1, kModFolder);
    auto* list = static_cast<QListWidget*>(qt::widget(*surface, kList));
    QApplication::processEvents();
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
}

}  // namespace
