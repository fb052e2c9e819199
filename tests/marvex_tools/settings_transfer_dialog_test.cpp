// The settings transfer dialog's tree as Qt builds it: check boxes, expansion and lines at
// the root. The behaviour both backends share is in the dialogs suite.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialog_fixtures/settings_transfer_fixture.h"
#include "marvex_ids.h"
#include "tool_window_support.h"

namespace marvex::testing {
namespace {

namespace input = dialogkit::testing;
using settings_transfer::TransferMode;

// The tree as a Qt widget.
class SettingsTransferDialog : public SettingsTransferFixture {
  protected:
    QTreeWidget* tree() { return treeWidget(surface(), ids::kSettingsTree); }
};

TEST_F(SettingsTransferDialog, TreeHoldsTheCatalogNamesWithCheckBoxes) {
    open(TransferMode::Import);
    EXPECT_EQ(surface().title(), u"Dialog");
    EXPECT_EQ(result(), u"静态");
    ASSERT_EQ(tree()->topLevelItemCount(), 2);
    QTreeWidgetItem* first = tree()->topLevelItem(0);
    EXPECT_EQ(first->text(0), QStringLiteral("树形控件"));
    EXPECT_TRUE(first->isExpanded());
    EXPECT_TRUE(tree()->rootIsDecorated());  // lines at the root, added at start
    const QString children[] = {QStringLiteral("姓"), QStringLiteral("名字"),
                                QStringLiteral("国家代码"), QStringLiteral("技能")};
    ASSERT_EQ(first->childCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(first->child(i)->text(0), children[i]);
        EXPECT_EQ(first->child(i)->childCount(), 0);
        EXPECT_TRUE(first->child(i)->flags() & Qt::ItemIsUserCheckable);
    }
    QTreeWidgetItem* second = tree()->topLevelItem(1);
    EXPECT_EQ(second->text(0), QStringLiteral("root2"));
    EXPECT_TRUE(second->flags() & Qt::ItemIsUserCheckable);
}

}  // namespace
}  // namespace marvex::testing
