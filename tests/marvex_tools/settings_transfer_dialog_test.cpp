#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "catalogs.h"
#include "icon_resources.h"
#include "marvex_ids.h"
#include "settings_transfer/settings_transfer_dialog.h"
#include "test_services.h"
#include "tool_window_support.h"

namespace marvex::testing {
namespace {

namespace input = dialogkit::testing;
using settings_transfer::CSETTINGS;
using settings_transfer::TransferMode;

class SettingsTransferDialog : public ::testing::Test {
  protected:
    void open(TransferMode mode) {
        dialog = std::make_unique<CSETTINGS>(fakes.services(catalog::fullCatalog()), mode);
        dialog->create();
        dialog->surface().showWindow(true);
        input::settle();
    }
    dialogkit::Surface& surface() { return dialog->surface(); }
    QTreeWidget* tree() { return treeWidget(surface(), ids::kSettingsTree); }
    void click(int id) {
        input::clickCenter(dialogkit::qt::widget(surface(), id));
        input::settle();
    }
    std::u16string result() { return surface().text(ids::kTransferResult); }

    dialogkit::testing::TestServices fakes{iconTable()};
    std::unique_ptr<CSETTINGS> dialog;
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

struct ButtonCase {
    const char* what;
    TransferMode mode;
    int button;
    std::u16string shown;
};

void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.what;
}

class TransferButtons : public SettingsTransferDialog,
                        public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TransferButtons, OnlyTheModesButtonReports) {
    const ButtonCase& c = GetParam();
    open(c.mode);
    click(c.button);
    EXPECT_EQ(result(), c.shown) << c.what;
    click(c.button);  // twice: the same text again
    EXPECT_EQ(result(), c.shown) << c.what;
    EXPECT_FALSE(surface().endResult().has_value()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    SettingsTransfer, TransferButtons,
    ::testing::Values(
        ButtonCase{"import mode, import", TransferMode::Import, ids::kTransferImport, u"导入成功!"},
        ButtonCase{"import mode, export", TransferMode::Import, ids::kTransferExport, u"静态"},
        ButtonCase{"export mode, export", TransferMode::Export, ids::kTransferExport, u"导出成功!"},
        ButtonCase{"export mode, import", TransferMode::Export, ids::kTransferImport, u"静态"}));

TEST_F(SettingsTransferDialog, TickingBoxesChangesNothingAndBackCancels) {
    open(TransferMode::Export);
    QTreeWidgetItem* item = tree()->topLevelItem(0)->child(1);
    item->setCheckState(0, Qt::Checked);
    clickItem(tree(), item);
    EXPECT_EQ(result(), u"静态");
    click(ids::kTransferBack);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
}

TEST_F(SettingsTransferDialog, EnterEscAndTheCloseBoxEndTheDialog) {
    open(TransferMode::Import);
    tree()->setFocus();
    input::pressKey(tree(), Qt::Key_Return);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdOk);
    open(TransferMode::Import);
    tree()->setFocus();
    input::pressKey(tree(), Qt::Key_Escape);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
    open(TransferMode::Export);
    dialogkit::qt::window(surface())->close();
    input::settle();
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
}

}  // namespace
}  // namespace marvex::testing
