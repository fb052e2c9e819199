#pragma once
// The toolkit-neutral face of one built dialog: every control is reached by its number.
//
// Text is std::u16string throughout (UTF-16, the core's and the catalog's string type).
// Line ends: multi-line edits and static texts take "\r\n" and give it back unchanged.
//
// Notifications follow the platform we model: a change made through this surface fires no
// event, with one exception, text: setting an edit box to a different text fires
// Event::TextChanged as a typed change does (setting the same text again fires nothing).
// Menu commands arrive as Event::Clicked for the command number, as button clicks do; Enter
// issues kIdOk (unless the dialog's control kIdOk is disabled, or the focus is on another
// push button, which Enter then clicks), Esc and the close box issue kIdCancel.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dialogkit/dialog_template.h"

namespace dialogkit {

enum class Event {
    Clicked,           // buttons, check boxes, options, links, menu commands
    SelectionChanged,  // list box, drop-down list, tree view, tab control (user's choice)
    TextChanged,       // edit boxes, typed or set (see above)
    SliderMoved,       // the user moved the slider
    SliderPainted,     // after the slider has drawn itself (queued after every move and repaint)
    ContextMenu,       // right click or menu key; EventArgs::screenPos is the cursor
    FocusGained,
    Paint,  // the dialog itself (control kNoId) paints; see isMinimized, drawIcon
};

struct Point {
    int x = 0;
    int y = 0;
};

// Pixels; for controls relative to the dialog's client area.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct EventArgs {
    int control = kNoId;
    Event event = Event::Clicked;
    Point screenPos{};
};

// Tree items are opaque handles; kTreeRoot stands for the invisible root.
using TreeItem = std::uintptr_t;
inline constexpr TreeItem kTreeRoot = 0;

class Surface {
  public:
    using Handler = std::function<void()>;
    using HandlerWithArgs = std::function<void(const EventArgs&)>;

    virtual ~Surface() = default;
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // One handler per (control, event); registering again replaces it.
    void on(int control, Event event, Handler handler);
    void on(int control, Event event, HandlerWithArgs handler);
    // Runs the handler of (control, event) if there is one; backends call this.
    void notify(const EventArgs& args);
    void notify(int control, Event event) { notify(EventArgs{control, event, {}}); }

    // --- every control -------------------------------------------------------------
    virtual bool hasControl(int id) const = 0;
    // Caption of buttons and labels, content of edits, window text of other controls.
    virtual std::u16string text(int id) const = 0;
    virtual void setText(int id, std::u16string_view text) = 0;
    virtual bool isEnabled(int id) const = 0;
    virtual void setEnabled(int id, bool enabled) = 0;
    virtual bool isShown(int id) const = 0;  // the control's own shown flag
    virtual void setShown(int id, bool shown) = 0;
    virtual void setFocus(int id) = 0;
    // The platform's choice at a dialog's start: the first control, in tab order, that is
    // shown, enabled and takes the focus from the Tab key.
    virtual void focusFirstControl() = 0;
    virtual int focusedControl() const = 0;  // kNoId when the focus is elsewhere
    virtual PixelRect controlRect(int id) const = 0;
    // The tip the control's row gave it, as the toolkit shows it; empty for none.
    virtual std::u16string toolTip(int id) const = 0;
    // Gives a control that has a tip another one (the tips follow the language).
    virtual void setToolTip(int id, std::u16string_view tip) = 0;

    // A static text wraps a line wider than itself (true: as Label rows start) or keeps
    // every line whole and cuts it at the right edge (false: as LabelNoWrap rows do).
    virtual void setWordWrap(int id, bool wrap) = 0;

    // --- check boxes and options: 0 clear, 1 checked --------------------------------
    virtual int checkState(int id) const = 0;
    virtual void setCheckState(int id, int state) = 0;

    // --- list box, drop-down list, tab control: items by index --------------------------
    virtual void clearItems(int id) = 0;  // also empties a tree
    virtual void insertItem(int id, int index, std::u16string_view text) = 0;  // -1 appends
    virtual int itemCount(int id) const = 0;
    virtual std::u16string itemText(int id, int index) const = 0;
    virtual int currentIndex(int id) const = 0;  // -1 when nothing is selected
    virtual void setCurrentIndex(int id, int index) = 0;

    // --- slider and progress bar ---------------------------------------------------
    virtual void setRange(int id, int minimum, int maximum) = 0;
    virtual std::pair<int, int> range(int id) const = 0;
    virtual int position(int id) const = 0;
    virtual void setPosition(int id, int position) = 0;  // a slider clamps into its range

    // --- tree view -------------------------------------------------------------------
    // Appends an item as the last child of `parent` (kTreeRoot: a top-level item).
    virtual TreeItem insertTreeItem(int id, TreeItem parent, std::u16string_view text,
                                    std::intptr_t data = 0) = 0;
    virtual TreeItem treeChild(int id, TreeItem item) const = 0;  // first child, or 0
    virtual TreeItem treeNextSibling(int id, TreeItem item) const = 0;
    virtual std::u16string treeItemText(int id, TreeItem item) const = 0;
    virtual std::intptr_t treeItemData(int id, TreeItem item) const = 0;
    virtual TreeItem selectedTreeItem(int id) const = 0;  // 0 when nothing is selected
    virtual void selectTreeItem(int id, TreeItem item) = 0;
    virtual void expandTreeItem(int id, TreeItem item, bool expand) = 0;
    virtual bool isTreeItemExpanded(int id, TreeItem item) const = 0;
    virtual int treeItemCheck(int id, TreeItem item) const = 0;
    virtual void setTreeItemCheck(int id, TreeItem item, int state) = 0;
    // Adds style flags to a built tree (kTreeCheckBoxes, kTreeLinesAtRoot, kTreeItemTips,
    // kHScroll).
    virtual void addTreeStyle(int id, Flags flags) = 0;

    // --- icons (resource numbers registered with the toolkit) ------------------------
    virtual void setWindowIcon(int iconNumber) = 0;
    virtual void setControlIcon(int id, int iconNumber) = 0;

    // --- menu bar: items by command number -------------------------------------------
    virtual bool hasMenuItem(int command) const = 0;
    virtual std::u16string menuItemText(int command) const = 0;
    virtual bool isMenuItemEnabled(int command) const = 0;
    virtual void setMenuItemEnabled(int command, bool enabled) = 0;
    virtual bool isMenuItemChecked(int command) const = 0;
    virtual void setMenuItemChecked(int command, bool checked) = 0;
    // Gives the built menu bar the captions of `bar`, a bar of the same layout (the same
    // menus and items in the same order, in another language); states stay as they are.
    virtual void setMenuTexts(const MenuBarSpec& bar) = 0;
    // Appends `menu`'s items to the window's system menu, behind a separator; a chosen one
    // arrives as Event::Clicked for its command. A toolkit without one shows them nowhere.
    virtual void addSystemMenuItems(const MenuSpec& /*menu*/) {}

    // --- the window ------------------------------------------------------------------
    virtual std::u16string title() const = 0;
    virtual void setTitle(std::u16string_view title) = 0;
    virtual void showWindow(bool shown) = 0;
    virtual bool isWindowShown() const = 0;
    // For pages: the client rectangle of the host control, and the page's own placement.
    virtual PixelRect clientRect(int id) const = 0;
    virtual void setWindowRect(PixelRect rect) = 0;
    virtual PixelRect windowRect() const = 0;
    // Dialog units to pixels with this dialog's font.
    virtual PixelRect toPixels(DluRect rect) const = 0;
    // Paints at once what changed in the program's windows while a command still runs, as
    // during a wait: the pane's new text shows and a window uncovered meanwhile is drawn
    // again. No input is handled meanwhile: the command goes on where it stopped.
    virtual void paintPending() = 0;

    // --- the dialog's own paint, inside an Event::Paint handler of control kNoId --------
    // A backend without such a hook never sends Event::Paint (Qt never paints a minimised
    // window, its task bar shows the window icon instead); these defaults answer for it.
    virtual bool isMinimized() const { return false; }
    virtual std::pair<int, int> systemIconSize() const { return {32, 32}; }
    // Erases the background under the icon and draws icon `iconNumber` with its top left
    // corner at `at` (client pixels).
    virtual void drawIcon(int /*iconNumber*/, Point /*at*/) {}

    // Ends the dialog: a modal run returns `result`, a modeless window hides.
    virtual void endDialog(int result) = 0;
    std::optional<int> endResult() const { return endResult_; }

    // Blocking calls. Dialog code reaches them only through ModalLoop, so tests never block.
    virtual int execModal() = 0;
    virtual int execPopupMenu(const MenuSpec& menu, Point screenPos) = 0;  // command or 0

  protected:
    void recordEnd(int result) { endResult_ = result; }
    void clearEnd() { endResult_.reset(); }

  private:
    std::map<std::pair<int, Event>, HandlerWithArgs> handlers_;
    std::optional<int> endResult_;
};

}  // namespace dialogkit
