// A list box whose items may be wider than itself (folder paths) never cuts one short with
// an ellipsis: the user scrolls sideways to it instead, as both backends do
// (tests/dialogkit_contract).
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>

#include "dialogkit_qt/test_access.h"
#include "sample_dialog.h"
#include "test_services.h"
#include "wide_list_dialog.h"

namespace {

using namespace dialogkit;

TEST(ListBoxReading, CutsNoFolderShortWithAnEllipsis) {
    dialogkit::testing::TestServices fakes;
    const std::unique_ptr<Surface> surface =
        fakes.toolkit.build(sample::kWideListDialog, sample::catalog());
    surface->showWindow(true);
    surface->insertItem(sample::kWideList, -1, u"/short");
    surface->insertItem(sample::kWideList, -1, sample::kModFolder);
    auto* list = static_cast<QListWidget*>(qt::widget(*surface, sample::kWideList));
    QApplication::processEvents();
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
}

}  // namespace
