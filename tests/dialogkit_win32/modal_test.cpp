// Dialogs run by the backend's own modal loop, with the user's input posted before the run
// starts: the loop routes it, the dialog ends itself, the owner is blocked meanwhile.
#include <gtest/gtest.h>

#include <windows.h>

#include "dialogkit_win32/test_access.h"
#include "sample_dialog.h"
#include "win32_input.h"
#include "win32_test_services.h"

namespace {

using dialogkit::kIdCancel;
using dialogkit::kIdOk;
namespace win32 = dialogkit::win32;

// A dialog with one integer bound to one edit, enough to show whether the end of a run took the
// typed value over. The tests queue input for the dialog first and then call execModal, so the
// messages wait until the run's loop fetches them. When it returns, its result, `count` and the
// window's visibility tell how the run ended.
class OneCountDialog : public dialogkit::DialogBase {
  public:
    explicit OneCountDialog(const dialogkit::Services& services)
        : DialogBase(services, sample::kDialog) {}
    std::int32_t count = 7;

  protected:
    void doDataExchange(dialogkit::DataExchange& dx) override { dx.integer(sample::kEdit, count); }
};

void postCharacters(HWND control, std::u16string_view text) {
    // Each UTF-16 unit goes in as a finished character, so no key message has to be translated
    // first. The last argument is the repeat count.
    for (const char16_t unit : text) PostMessageW(control, WM_CHAR, unit, 1);
}

void postKey(HWND control, UINT key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    // A key release carries bits 30 (the key was down) and 31 (it is going up) beside the repeat
    // count of 1. The LL keeps the shift from overflowing an int.
    PostMessageW(control, WM_KEYUP, key, 1 | (3LL << 30));
}

class ModalRun : public ::testing::Test {
  protected:
    dialogkit::testing::Win32TestServices fakes;
    OneCountDialog dialog{fakes.services(sample::catalog())};
};

TEST_F(ModalRun, TypedNumberAndEnterEndTheRunWithOk) {
    dialog.create();
    const HWND edit = win32::controlWindow(dialog.surface(), sample::kEdit);
    // Sent, not posted: the edit is empty before the loop delivers the first digit, so the result
    // can only be the typed 12.
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
    postCharacters(edit, u"12");
    postKey(edit, VK_RETURN);
    EXPECT_EQ(dialog.surface().execModal(), kIdOk);
    EXPECT_EQ(dialog.count, 12);
    EXPECT_FALSE(dialog.surface().isWindowShown());
}

TEST_F(ModalRun, ABadNumberWarnsAndKeepsTheRunGoingUntilEscape) {
    dialog.create();
    const HWND edit = win32::controlWindow(dialog.surface(), sample::kEdit);
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"x"));
    postKey(edit, VK_RETURN);
    // Waits behind Enter in the queue, so it takes effect only if the refused number left the run
    // going. Had Enter ended it, the result would be kIdOk.
    postKey(edit, VK_ESCAPE);
    EXPECT_EQ(dialog.surface().execModal(), kIdCancel);
    EXPECT_EQ(fakes.prompter.texts(), std::vector<std::u16string>{u"请输入一个整数。"});
    EXPECT_EQ(dialog.count, 7);
}

TEST_F(ModalRun, TheOwnerIsBlockedWhileItsChildRunsAndFreedAfterwards) {
    dialog.create();
    dialog.surface().showWindow(true);
    const HWND owner = win32::dialogWindow(dialog.surface());
    auto child = fakes.toolkit.build(sample::kDialog, sample::catalog(), &dialog.surface());
    const HWND childWindow = win32::dialogWindow(*child);
    EXPECT_EQ(GetWindow(childWindow, GW_OWNER), owner);
    bool ownerBlocked = false;
    child->on(sample::kButton, dialogkit::Event::Clicked, [&] {
        // Read inside the child's loop, because the owner is enabled again by the time execModal
        // returns.
        ownerBlocked = !IsWindowEnabled(owner);
        child->endDialog(kIdOk);
    });
    // Posted, so that the click is handled during the run and not before it.
    PostMessageW(win32::controlWindow(*child, sample::kButton), BM_CLICK, 0, 0);
    EXPECT_EQ(child->execModal(), kIdOk);
    EXPECT_TRUE(ownerBlocked);
    EXPECT_TRUE(IsWindowEnabled(owner));
}

TEST_F(ModalRun, AQuitRequestEndsTheRunAsCancelAndStaysQueued) {
    dialog.create();
    PostQuitMessage(3);
    EXPECT_EQ(dialog.surface().execModal(), kIdCancel);
    MSG message{};
    // Taking WM_QUIT off the queue also keeps it from ending the loop of a later test on this
    // thread.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(ModalRun, AModelessDialogHidesWhenItEnds) {
    dialog.create();
    dialog.surface().showWindow(true);
    dialog.endDialog(kIdOk);
    EXPECT_FALSE(dialog.surface().isWindowShown());
    EXPECT_EQ(dialog.surface().endResult(), kIdOk);
    // Showing the dialog again clears the old result, so a reused dialog does not look already
    // ended.
    dialog.surface().showWindow(true);
    EXPECT_FALSE(dialog.surface().endResult().has_value());
}

}  // namespace
