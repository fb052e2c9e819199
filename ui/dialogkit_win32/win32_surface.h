#pragma once
// The Win32 implementation of Surface: one dialog window made by the dialog manager from an
// in-memory template, and the window of each control by number. Win32Toolkit fills it
// (win32_toolkit.cpp); its calls are split by control family over the win32_surface_*.cpp
// files, and the dialog procedure turns the platform's notifications into surface events
// (win32_messages.cpp).
#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "dialogkit/control_table.h"
#include "dialogkit/surface.h"

namespace dialogkit::win32 {

struct Win32Control {
    HWND window = nullptr;
    ControlKind kind = ControlKind::Label;
    std::u16string rawText;  // links: the marked-up text as set
    Flags flags = 0;         // the row's
    int named = kNoId;       // labels: the control this label names for assistive tools
    // Check boxes and options without a caption: the window text is the name a label gave,
    // which the control does not show.
    bool textIsName = false;
    std::u16string tip{};  // the row's tip, in the language shown
};

class Win32Surface final : public Surface {
  public:
    Win32Surface(HINSTANCE instance, DialogKind kind);
    ~Win32Surface() override;

    // --- used by the toolkit and the test access ---
    static INT_PTR CALLBACK dialogProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam);
    void addControl(int id, Win32Control control);
    void setMenuBar(HMENU menu) { menu_ = menu; }
    // The tooltip window of the controls' tips; it lives as long as the dialog, its owner.
    void setToolTips(HWND tips) { tips_ = tips; }
    HWND window() const { return dialog_; }
    HWND controlWindow(int id) const;  // nullptr when the dialog has no such control
    // Which control a window (or one of its parts) belongs to; kNoId for none.
    int controlOf(HWND window) const;
    // Label `label` names control `named` for assistive tools (win32_surface_reading.cpp).
    void nameBy(int label, int named);
    // The pointer rests on item `item` of list box `id` (-1: on no item): the tip shows the
    // item's whole text, or the list's own tip.
    void showItemTip(int id, int item);

    bool hasControl(int id) const override;
    std::u16string text(int id) const override;
    void setText(int id, std::u16string_view text) override;
    bool isEnabled(int id) const override;
    void setEnabled(int id, bool enabled) override;
    bool isShown(int id) const override;
    void setShown(int id, bool shown) override;
    void setFocus(int id) override;
    void focusFirstControl() override;
    int focusedControl() const override;
    PixelRect controlRect(int id) const override;
    std::u16string toolTip(int id) const override;
    void setToolTip(int id, std::u16string_view tip) override;
    void setWordWrap(int id, bool wrap) override;

    int checkState(int id) const override;
    void setCheckState(int id, int state) override;

    void clearItems(int id) override;
    void insertItem(int id, int index, std::u16string_view text) override;
    int itemCount(int id) const override;
    std::u16string itemText(int id, int index) const override;
    int currentIndex(int id) const override;
    void setCurrentIndex(int id, int index) override;

    void setRange(int id, int minimum, int maximum) override;
    std::pair<int, int> range(int id) const override;
    int position(int id) const override;
    void setPosition(int id, int position) override;

    TreeItem insertTreeItem(int id, TreeItem parent, std::u16string_view text,
                            std::intptr_t data) override;
    TreeItem treeChild(int id, TreeItem item) const override;
    TreeItem treeNextSibling(int id, TreeItem item) const override;
    std::u16string treeItemText(int id, TreeItem item) const override;
    std::intptr_t treeItemData(int id, TreeItem item) const override;
    TreeItem selectedTreeItem(int id) const override;
    void selectTreeItem(int id, TreeItem item) override;
    void expandTreeItem(int id, TreeItem item, bool expand) override;
    bool isTreeItemExpanded(int id, TreeItem item) const override;
    int treeItemCheck(int id, TreeItem item) const override;
    void setTreeItemCheck(int id, TreeItem item, int state) override;
    void addTreeStyle(int id, Flags flags) override;

    void setWindowIcon(int iconNumber) override;
    void setControlIcon(int id, int iconNumber) override;

    bool hasMenuItem(int command) const override;
    std::u16string menuItemText(int command) const override;
    bool isMenuItemEnabled(int command) const override;
    void setMenuItemEnabled(int command, bool enabled) override;
    bool isMenuItemChecked(int command) const override;
    void setMenuItemChecked(int command, bool checked) override;
    void setMenuTexts(const MenuBarSpec& bar) override;
    void addSystemMenuItems(const MenuSpec& menu) override;

    std::u16string title() const override;
    void setTitle(std::u16string_view title) override;
    void showWindow(bool shown) override;
    bool isWindowShown() const override;
    PixelRect clientRect(int id) const override;
    void setWindowRect(PixelRect rect) override;
    PixelRect windowRect() const override;
    PixelRect toPixels(DluRect rect) const override;
    void paintPending() override;

    bool isMinimized() const override;
    std::pair<int, int> systemIconSize() const override;
    void drawIcon(int iconNumber, Point at) override;

    void endDialog(int result) override;
    int execModal() override;
    int execPopupMenu(const MenuSpec& menu, Point screenPos) override;

  private:
    // A static text now shows `text`, which was `before` (win32_surface_reading.cpp).
    void staticTextShown(const Win32Control& c, std::u16string_view before,
                         std::u16string_view text);
    // A list box that scrolls sideways scrolls as far as its widest item reaches.
    void fitListExtent(int id) const;
    void setToolText(HWND control, std::u16string_view text);

    HWND tree(int id) const;
    HICON loadIcon(int iconNumber, int width, int height) const;
    HICON loadIcon(int iconNumber) const;  // at the system's icon size
    HWND topLevel() const;
    void redrawAround(HWND control) const;
    // A dialog (not a page) takes its place once, when it is first shown.
    void placeOnFirstShow();

    // win32_messages.cpp: true when the message was handled, with its result.
    bool handleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool handleCommand(int id, int code, HWND from);
    bool handleSystemCommand(WPARAM command);
    // The menu bar or the system menu, whichever holds `command`; null for neither.
    HMENU menuHolding(int command) const;
    bool handleNotify(const NMHDR& header, LRESULT& result);
    void handleContextMenu(HWND from, LPARAM at);
    bool handlePaint();

    HINSTANCE instance_;
    DialogKind kind_;
    HWND dialog_ = nullptr;
    HMENU menu_ = nullptr;
    HWND tips_ = nullptr;
    std::vector<int> systemCommands_;  // the commands this program added to the system menu
    ControlTable<Win32Control> controls_;
    std::map<HWND, int> ids_;
    bool modalRunning_ = false;
    bool placed_ = false;
    // Set while the surface itself changes a tree, whose control reports even such changes.
    bool quietTree_ = false;
    HDC paintDc_ = nullptr;          // inside the minimised window's paint only
    std::map<int, int> tippedItem_;  // list boxes with item tips: the item the tip shows
};

}  // namespace dialogkit::win32
