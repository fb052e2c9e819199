// Every row of the sample template built by the dialog manager: window classes and styles,
// positions from MapDialogRect, the frame, the menu bar, pages and icons. What the surface
// shows of it on both backends is tested once in tests/dialogkit_contract.
#include <gtest/gtest.h>

#include <windows.h>
// The common controls header needs <windows.h> first.
#include <commctrl.h>

#include <ostream>
#include <string>

#include "dialogkit_win32/test_access.h"
#include "sample_dialog.h"
#include "win32_test_services.h"

namespace {

using dialogkit::kIdOk;
namespace win32 = dialogkit::win32;

// The fixture builds the sample dialog anew for each test, and the tests then ask Windows itself
// about the resulting windows, through handles from controlWindow and dialogWindow. Expected
// positions come from MapDialogRect on the same dialog, so they follow the font and resolution of
// the machine. Page tests build a second surface inside the first and check which of the two
// destroys the page's window.
std::wstring className(HWND window) {
    // Zero-filled, so a failed call yields an empty name. A name longer than 63 characters would
    // be cut.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

LONG styleOf(HWND window) {
    return GetWindowLongW(window, GWL_STYLE);
}

// `surface` is declared after `fakes` because its initialiser uses the toolkit; members are
// destroyed in reverse, so the dialog goes before the toolkit that built it.
class TemplateBuilder : public ::testing::Test {
  protected:
    HWND control(int id) { return win32::controlWindow(*surface, id); }

    dialogkit::testing::Win32TestServices fakes;
    std::unique_ptr<dialogkit::Surface> surface =
        fakes.toolkit.build(sample::kDialog, sample::catalog());
};

struct ClassCase {
    int id;
    const wchar_t* className;
    LONG styleBits;  // every one of them is set
};

void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.id;
}

// TemplateBuilder already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ControlClasses : public TemplateBuilder, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(ControlClasses, AreTheStandardClassesWithTheTemplatesStyles) {
    const ClassCase& c = GetParam();
    const HWND window = control(c.id);
    // Stops the case here, since the class and style queries below mean nothing for a null handle.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(className(window), std::wstring(c.className));
    // Compares only the bits the row names, so further styles are allowed. A row with 0, as for
    // the progress bar, checks just the class and the number.
    EXPECT_EQ(styleOf(window) & c.styleBits, c.styleBits);
    EXPECT_EQ(GetDlgCtrlID(window), c.id);
}

// The control's number becomes the test's name, so a number may appear in one row only.
INSTANTIATE_TEST_SUITE_P(
    Rows, ControlClasses,
    ::testing::Values(ClassCase{sample::kGroup, L"Button", BS_GROUPBOX},
                      ClassCase{sample::kEdit, L"Edit", ES_AUTOHSCROLL | WS_TABSTOP},
                      ClassCase{sample::kCheck, L"Button", BS_AUTOCHECKBOX | WS_TABSTOP},
                      ClassCase{sample::kOptionA, L"Button", BS_AUTORADIOBUTTON | WS_GROUP},
                      ClassCase{sample::kOptionB, L"Button", BS_AUTORADIOBUTTON},
                      // The list shows its scroll bar only when its items need one.
                      ClassCase{sample::kList, L"ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
                      ClassCase{sample::kDropDown, L"ComboBox", CBS_DROPDOWNLIST},
                      ClassCase{sample::kSlider, L"msctls_trackbar32", TBS_BOTH | TBS_AUTOTICKS},
                      ClassCase{sample::kProgress, L"msctls_progress32", 0},
                      ClassCase{sample::kTabs, L"SysTabControl32", WS_TABSTOP},
                      ClassCase{sample::kTree, L"SysTreeView32",
                                TVS_LINESATROOT | TVS_HASBUTTONS | TVS_INFOTIP | TVS_NOHSCROLL},
                      ClassCase{sample::kLink, L"SysLink", WS_TABSTOP},
                      ClassCase{sample::kPane, L"Static", SS_LEFTNOWORDWRAP | SS_NOPREFIX},
                      ClassCase{sample::kMultiLine, L"Edit", ES_MULTILINE | ES_AUTOVSCROLL},
                      ClassCase{sample::kButton, L"Button", BS_PUSHBUTTON | WS_TABSTOP},
                      ClassCase{kIdOk, L"Button", BS_DEFPUSHBUTTON | WS_TABSTOP}),
    [](const auto& info) { return std::to_string(info.param.id); });

TEST_F(TemplateBuilder, IsADialogManagerWindowWithNoWindowForAMissingNumber) {
    EXPECT_EQ(control(4242), nullptr);
    // #32770 is the window class Windows gives to dialogs made by its dialog manager.
    EXPECT_EQ(className(win32::dialogWindow(*surface)), L"#32770");
}

TEST_F(TemplateBuilder, PlacesControlsWhereTheDialogManagerMapsTheirDialogUnits) {
    const HWND dialog = win32::dialogWindow(*surface);
    // Rows without a number are skipped because a control can be looked up only by its number.
    for (const auto& row : sample::kControls) {
        // A drop-down list's window is its closed height; its row's height holds the list.
        if (row.id == dialogkit::kNoId || row.kind == dialogkit::ControlKind::DropDownList) {
            continue;
        }
        // The dialog manager scales the size on its own, not the far corner.
        RECT mapped{row.rect.x, row.rect.y, row.rect.width, row.rect.height};
        // Rounding makes the difference: with a base unit 7 pixels wide, x 1 and width 2 map to 2
        // and 4, but the far corner 3 maps to 5, which would leave a width of only 3.
        MapDialogRect(dialog, &mapped);
        const dialogkit::PixelRect r = surface->controlRect(row.id);
        EXPECT_EQ(r.x, mapped.left) << row.id;
        EXPECT_EQ(r.y, mapped.top) << row.id;
        EXPECT_EQ(r.width, mapped.right) << row.id;
        EXPECT_EQ(r.height, mapped.bottom) << row.id;
    }
    // The client area keeps the template's size below the menu bar.
    RECT size{0, 0, sample::kDialog.width, sample::kDialog.height};
    MapDialogRect(dialog, &size);
    RECT client{};
    // A client rectangle starts at 0,0, so right and bottom are its width and height, without
    // caption and menu bar.
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, size.right);
    EXPECT_EQ(client.bottom, size.bottom);
    // The surface's own conversion has to agree with the dialog manager's for the whole template.
    const dialogkit::PixelRect pixels = surface->toPixels({0, 0, 300, 180});
    EXPECT_EQ(pixels.width, size.right);
    EXPECT_EQ(pixels.height, size.bottom);
}

TEST_F(TemplateBuilder, ThePopupIsAModalFrameWithCaptionAndSystemMenuInTheTemplatesFont) {
    const HWND dialog = win32::dialogWindow(*surface);
    const LONG style = styleOf(dialog);
    // WS_CAPTION consists of two bits, so the whole mask is compared; a test for non-zero would
    // accept a mere border.
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), WS_POPUP | WS_CAPTION | WS_SYSMENU);
    EXPECT_NE(GetWindowLongW(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME, 0);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog, WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW face{};
    GetObjectW(font, sizeof face, &face);
    const HDC screen = GetDC(nullptr);
    // A negative lfHeight gives the character height without internal leading. Nine points at 96
    // pixels per inch are 9 * 96 / 72 = 12 pixels, so lfHeight would be -12.
    EXPECT_EQ(-face.lfHeight, MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72));
    ReleaseDC(nullptr, screen);
}

// A fixed frame: no minimise or maximise box, and no border to resize it by.
TEST_F(TemplateBuilder, ThePopupsFrameIsFixed) {
    const LONG style = styleOf(win32::dialogWindow(*surface));
    // On a control these two bits mean WS_GROUP and WS_TABSTOP; on a top-level window they add the
    // boxes.
    EXPECT_EQ(style & WS_MINIMIZEBOX, 0);
    EXPECT_EQ(style & WS_MAXIMIZEBOX, 0);
    EXPECT_EQ(style & WS_THICKFRAME, 0);
}

TEST_F(TemplateBuilder, GivesTheDialogAMenuBar) {
    EXPECT_NE(GetMenu(win32::dialogWindow(*surface)), nullptr);
}

TEST_F(TemplateBuilder, PlacesAChildPageInsideItsHostControl) {
    auto page = fakes.toolkit.build(sample::kPage, sample::catalog(), surface.get(), sample::kTabs);
    const HWND pageWindow = win32::dialogWindow(*page);
    EXPECT_EQ(GetParent(pageWindow), control(sample::kTabs));
    const LONG style = styleOf(pageWindow);
    EXPECT_NE(style & WS_CHILD, 0);
    EXPECT_EQ(style & WS_CAPTION, 0);
    // This style lets the dialog manager step into the page when Tab moves the focus; without it
    // the page's controls would be passed over.
    EXPECT_NE(GetWindowLongW(pageWindow, GWL_EXSTYLE) & WS_EX_CONTROLPARENT, 0);
    // Releasing the page's surface destroys its window while the host dialog lives on.
    page.reset();
    EXPECT_FALSE(IsWindow(pageWindow));
}

TEST_F(TemplateBuilder, ADestroyedDialogTakesItsPagesAlong) {
    auto page = fakes.toolkit.build(sample::kPage, sample::catalog(), surface.get(), sample::kTabs);
    const HWND pageWindow = win32::dialogWindow(*page);
    // The page's window is a descendant of the dialog's, so Windows destroys it too, although
    // `page` still holds its surface.
    surface.reset();
    EXPECT_FALSE(IsWindow(pageWindow));
    page.reset();  // its window is gone already: nothing left to destroy
}

TEST_F(TemplateBuilder, IconsComeFromTheProgramsResources) {
    constexpr int kProgramIcon = 129;
    surface->setWindowIcon(kProgramIcon);
    const HWND dialog = win32::dialogWindow(*surface);
    // WM_GETICON answers zero for a size without an icon, so one call to setWindowIcon must have
    // set both.
    EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), 0);
    const auto [width, height] = surface->systemIconSize();
    EXPECT_EQ(width, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(height, GetSystemMetrics(SM_CYICON));
}

}  // namespace
