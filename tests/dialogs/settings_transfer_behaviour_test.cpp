// Marvex's settings transfer dialog through the neutral input calls: which button reports
// in which mode, ticks that change nothing, and the ways out. The same cases hold on the Qt
// and the Win32 backend.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "dialog_fixtures/settings_transfer_fixture.h"
#include "dialog_input.h"
#include "marvex_ids.h"

namespace marvex::testing {
namespace {

namespace user = dialogkit::testing::user;
using settings_transfer::TransferMode;

// Opens the dialog in import or export mode, drives it with user input, then reads the result text
// and the end result. The parameterised cases pair both modes with both buttons, and the plain
// tests cover ticking a box and the ways out. Each case calls open() before it touches the
// surface.
class SettingsTransfer : public SettingsTransferFixture {};

struct ButtonCase {
    const char* name;
    TransferMode mode;
    int button;
    // Expected result text after the click. For the other mode's button it is u"静态", the same text
    // the ticking test expects when neither transfer button has been clicked.
    std::u16string shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const ButtonCase& c, std::ostream* os) {
    *os << c.name;
}

class TransferButtons : public SettingsTransfer,
                        public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(TransferButtons, OnlyTheModesButtonReports) {
    const ButtonCase& c = GetParam();
    open(c.mode);
    user::click(surface(), c.button);
    EXPECT_EQ(result(), c.shown);
    user::click(surface(), c.button);  // twice: the same text again
    EXPECT_EQ(result(), c.shown);
    // An empty end result means the dialog is still open, so neither transfer button closes it.
    EXPECT_FALSE(surface().endResult().has_value());
}

// The names become part of the test names, so they must be unique and use only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, TransferButtons,
    ::testing::Values(
        ButtonCase{"ImportModeImport", TransferMode::Import, ids::kTransferImport, u"导入成功!"},
        ButtonCase{"ImportModeExport", TransferMode::Import, ids::kTransferExport, u"静态"},
        ButtonCase{"ExportModeExport", TransferMode::Export, ids::kTransferExport, u"导出成功!"},
        ButtonCase{"ExportModeImport", TransferMode::Export, ids::kTransferImport, u"静态"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTransfer, TickingBoxesChangesNothingAndBackCancels) {
    open(TransferMode::Export);
    // Walks from the first top-level item to its first child and on to the next sibling, so the
    // item ticked is that branch's second child.
    const auto first = surface().treeChild(ids::kSettingsTree, dialogkit::kTreeRoot);
    const auto item = surface().treeNextSibling(ids::kSettingsTree,
                                                surface().treeChild(ids::kSettingsTree, first));
    surface().setTreeItemCheck(ids::kSettingsTree, item, 1);
    user::chooseTreeItem(surface(), ids::kSettingsTree, item);
    EXPECT_EQ(result(), u"静态");
    user::click(surface(), ids::kTransferBack);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
}

// Each way out ends the dialog, so it is opened again before the next one is tried. Enter in the
// tree accepts, while Esc and the close box cancel.
TEST_F(SettingsTransfer, EnterEscAndTheCloseBoxEndTheDialog) {
    open(TransferMode::Import);
    user::pressEnter(surface(), ids::kSettingsTree);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdOk);
    open(TransferMode::Import);
    user::pressEscape(surface(), ids::kSettingsTree);
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
    open(TransferMode::Export);
    user::closeWindow(surface());
    EXPECT_EQ(surface().endResult(), dialogkit::kIdCancel);
}

}  // namespace
}  // namespace marvex::testing
