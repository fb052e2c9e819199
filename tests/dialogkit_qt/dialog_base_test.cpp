/*
 * Runs a one-number dialog through its life: modal runs, OK, Escape and a popup menu. Modal tests
 * queue a script that acts on the surface while doModal() runs, then check the result and the
 * member. The other tests call create() and keep the surface open to inspect it. The fakes record
 * titles, warnings and popups instead of showing them to a user.
 */
#include <gtest/gtest.h>

#include "dialogkit_qt/test_access.h"
#include "qt_input.h"
#include "sample_dialog.h"
#include "test_services.h"

namespace {

using dialogkit::kIdCancel;
using dialogkit::kIdOk;

class OneCountDialog : public dialogkit::DialogBase {
  public:
    explicit OneCountDialog(const dialogkit::Services& services)
        : DialogBase(services, sample::kDialog) {}
    std::int32_t count = 7;
    int menuCommands = 0;
    void showContextMenu() { trackPopupMenu(sample::kMenus[0], {10, 20}); }

  protected:
    bool onInitDialog() override {
        // The handler is bound to the menu item's id, so a choice from the popup reaches it as a
        // Clicked event.
        surface().on(sample::kMenuNew, dialogkit::Event::Clicked, [this] { ++menuCommands; });
        return DialogBase::onInitDialog();
    }
    void doDataExchange(dialogkit::DataExchange& dx) override { dx.integer(sample::kEdit, count); }
};

TEST(DialogBase, ModalRunsGoThroughTheLoopAndEndWithTheButtonsResult) {
    dialogkit::testing::TestServices fakes;
    OneCountDialog dialog(fakes.services(sample::catalog()));
    // The script has to be queued first, since doModal() returns only when the run is over.
    fakes.modal.queueDialog([](dialogkit::Surface& s) {
        s.setText(sample::kEdit, u"12");
        dialogkit::testing::clickCenter(dialogkit::qt::widget(s, kIdOk));
    });
    EXPECT_EQ(dialog.doModal(), kIdOk);
    // OK saved the edit before closing, so 12 replaced the initial 7 and outlives the window.
    EXPECT_EQ(dialog.count, 12);
    EXPECT_FALSE(dialog.isCreated());
    EXPECT_EQ(fakes.modal.dialogTitles, std::vector<std::u16string>{u"样例"});
}

TEST(DialogBase, OkWithABadNumberWarnsAndStaysOpen) {
    dialogkit::testing::TestServices fakes;
    OneCountDialog dialog(fakes.services(sample::catalog()));
    bool stayedOpen = false;
    fakes.modal.queueDialog([&stayedOpen](dialogkit::Surface& s) {
        s.setText(sample::kEdit, u"x");
        dialogkit::testing::pressKey(dialogkit::qt::widget(s, sample::kEdit), Qt::Key_Return);
        // Recorded inside the script, because the dialog is no longer created once doModal()
        // returns.
        stayedOpen = !s.endResult().has_value();
    });
    EXPECT_EQ(dialog.doModal(), kIdCancel);  // the script left it open: closing cancels
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(fakes.prompter.texts(), std::vector<std::u16string>{u"请输入一个整数。"});
    EXPECT_EQ(dialog.count, 7);
}

TEST(DialogBase, EscapeEndsWithCancel) {
    dialogkit::testing::TestServices fakes;
    OneCountDialog dialog(fakes.services(sample::catalog()));
    dialog.create();
    // Shown first, so that the hidden window checked at the end is the work of Escape.
    dialog.surface().showWindow(true);
    dialogkit::testing::pressKey(dialogkit::qt::widget(dialog.surface(), sample::kEdit),
                                 Qt::Key_Escape);
    EXPECT_EQ(dialog.surface().endResult(), kIdCancel);
    EXPECT_FALSE(dialog.surface().isWindowShown());
}

TEST(DialogBase, PopupMenuChoicesArriveAsCommands) {
    dialogkit::testing::TestServices fakes;
    OneCountDialog dialog(fakes.services(sample::catalog()));
    dialog.create();
    dialog.showContextMenu();
    // No answer was set for the first popup, so it closes without a choice and no command runs.
    EXPECT_EQ(dialog.menuCommands, 0);
    fakes.modal.answerPopupsWith(sample::kMenuNew);
    dialog.showContextMenu();
    EXPECT_EQ(dialog.menuCommands, 1);
    // An assertion that stops the test, as the lines below index into the list.
    ASSERT_EQ(fakes.modal.popups.size(), 2u);
    EXPECT_EQ(fakes.modal.popups[0].firstItem, u"新建(&N)");
    EXPECT_EQ(fakes.modal.popups[0].itemCount, 3u);
    EXPECT_EQ(fakes.modal.popups[0].screenPos.y, 20);
}

}  // namespace
