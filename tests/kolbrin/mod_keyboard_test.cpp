// The keyboard path through Kolbrin's mod controls: Qt's real Tab key walks them in their
// table's order, passing over the disabled buttons, and the check box and the buttons carry
// accelerators of their own.
#include <QApplication>
#include <QKeySequence>
#include <QTest>
#include <utility>

#include "modpanel/mod_panel_ids.h"
#include "window_test_support.h"

namespace kolbrin {
namespace {

namespace mod = modpanel::ids;
namespace input = dialogkit::testing;

class ModKeyboardTest : public testing::WindowTest {
  protected:
    void activate() {
        QWidget* window = dialogkit::qt::window(main());
        window->activateWindow();
        QApplication::setActiveWindow(window);
        input::settle();
    }
};

TEST_F(ModKeyboardTest, TabWalksTheModControlsInOrderPastTheDisabledButtons) {
    activate();
    main().setFocus(mod::kFirstId);
    const int expected[] = {mod::kNextFree, mod::kSeed, mod::kFolderList, mod::kAddFolder};
    for (const int id : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(main().focusedControl(), id);
    }
}

// Each button and the check box take their accelerator from their caption, none twice.
TEST_F(ModKeyboardTest, TheCheckBoxAndTheButtonsHaveAcceleratorsOfTheirOwn) {
    const std::pair<int, Qt::Key> accelerators[] = {
        {mod::kNextFree, Qt::Key_N},     {mod::kAddFolder, Qt::Key_D},
        {mod::kRemoveFolder, Qt::Key_R}, {mod::kAddGameFolder, Qt::Key_G},
        {mod::kCheckIds, Qt::Key_C},
    };
    for (const auto& [id, key] : accelerators) {
        SCOPED_TRACE(id);
        EXPECT_EQ(button(id)->shortcut(), QKeySequence(Qt::ALT | key));
    }
}

}  // namespace
}  // namespace kolbrin
