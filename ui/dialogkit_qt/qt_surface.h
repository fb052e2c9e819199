#pragma once
// The Qt implementation of Surface: a HostDialog, its client widget and a widget per
// control number. QtToolkit fills it (qt_builder.cpp); this class answers the surface calls,
// one source file per control family (qt_surface_*.cpp). A call on a control of another
// family stops the program with a message naming the control (control_family.h).
#include <QButtonGroup>
#include <QMenuBar>
#include <QPointer>
#include <map>

#include "dialogkit/control_table.h"
#include "dialogkit/surface.h"
#include "dialogkit_qt/qt_toolkit.h"
#include "dialogkit_qt/qt_widgets.h"

class QAction;
class QTreeWidgetItem;

namespace dialogkit::qt {

struct QtControl {
    QWidget* widget = nullptr;
    ControlKind kind = ControlKind::Label;
    std::u16string rawText;  // static texts and links: the text as set, before display
    Flags flags = 0;         // the row's
    int named = kNoId;       // labels: the control this label names for assistive tools
};

class QtSurface final : public Surface {
  public:
    QtSurface(const IconTable& icons, HostDialog* host, QWidget* client, int baseUnitX,
              int baseUnitY);
    ~QtSurface() override;

    // --- used by the builder and the test access ---
    void addControl(int id, QtControl control);
    void addMenuAction(int command, QAction* action);
    void setMenuBar(QMenuBar* bar) { menuBar_ = bar; }
    QWidget* controlWidget(int id) const;
    QAction* menuAction(int command) const;
    HostDialog* host() const { return host_; }
    QWidget* client() const { return client_; }
    // Which control a widget (or one of its parts) belongs to; kNoId for none.
    int controlOf(const QObject* object) const;
    // Label `label` names control `named` for assistive tools, now and after each new text.
    void nameBy(int label, int named);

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
    // State 0 clears and any other value checks, so setting 2 reads back as 1.
    void setCheckState(int id, int state) override;

    void clearItems(int id) override;
    void insertItem(int id, int index, std::u16string_view text) override;
    int itemCount(int id) const override;
    std::u16string itemText(int id, int index) const override;
    int currentIndex(int id) const override;
    void setCurrentIndex(int id, int index) override;

    // Narrowing the range can move a slider: at 80, a new range of 0 to 50 leaves it at 50 and
    // schedules a notice. If the old position still fits, no notice is scheduled.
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

    std::u16string title() const override;
    void setTitle(std::u16string_view title) override;
    void showWindow(bool shown) override;
    bool isWindowShown() const override;
    PixelRect clientRect(int id) const override;
    void setWindowRect(PixelRect rect) override;
    PixelRect windowRect() const override;
    PixelRect toPixels(DluRect rect) const override;
    void paintPending() override;

    void endDialog(int result) override;
    int execModal() override;
    int execPopupMenu(const MenuSpec& menu, Point screenPos) override;

  private:
    void handFocusToHostControl();
    // A static text now shows `c.rawText`, which was `before` (qt_surface_reading.cpp).
    void staticTextShown(const QtControl& c, const std::u16string& before);

    QTreeWidget* tree(int id) const;
    void applyTreeCheckBoxes(QTreeWidget* tree) const;

    // A reference, so the icon table must outlive the surface.
    const IconTable& icons_;
    // Becomes null by itself when the dialog is deleted, so host() can return null.
    QPointer<HostDialog> host_;
    // Unlike host_, this plain pointer is not cleared when its widget is deleted.
    QWidget* client_;
    int baseUnitX_;
    int baseUnitY_;
    // Lookups with at() accept a control of whatever kind and leave the choice to a switch;
    // lookups with in() also require a family.
    ControlTable<QtControl> controls_;
    // Commands are numbered apart from controls, so the same number may occur in both tables.
    std::map<int, QAction*> menuActions_;
    QMenuBar* menuBar_ = nullptr;
};

}  // namespace dialogkit::qt
