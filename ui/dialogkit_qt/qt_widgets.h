#pragma once
// The few Qt widgets that need behaviour of the platform we model: key routing of dialogs,
// a tab control without built-in pages, sliders that report their painting, trees whose
// right click leaves the selection alone and that may tip cut items, links that the
// keyboard activates, and multi-line edits that Tab leaves and that may leave Enter to the
// dialog.
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTabBar>
#include <QTreeWidget>
#include <QWidget>
#include <functional>

namespace dialogkit::qt {

class HostDialog final : public QDialog {
  public:
    explicit HostDialog(QWidget* parent) : QDialog(parent) {}
    std::function<void()> onEnter;   // Enter with the focus not on a push button
    std::function<void()> onEscape;  // Esc and the close box

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

class KitTabStyle;

// The tabs scroll where they do not fit the control's width, and keep to the row above the
// highest page the control holds, whatever the style would make of them.
class TabControlWidget final : public QWidget {
  public:
    explicit TabControlWidget(QWidget* parent);
    QTabBar* bar() const { return bar_; }
    // The next tab (+1) or the one before (-1), the last next to the first; the tabs take
    // the focus.
    void stepTab(int step);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Pages arrive as children and are placed afterwards: their moves are watched.
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void fitBar();

    QTabBar* bar_;
    KitTabStyle* tabStyle_;
};

class KitSlider final : public QSlider {
  public:
    explicit KitSlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}
    std::function<void()> onPainted;
    // Queues one painted notification; several requests before it runs give one.
    void schedulePainted();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    bool paintedPending_ = false;
};

class KitTree final : public QTreeWidget {
  public:
    explicit KitTree(QWidget* parent) : QTreeWidget(parent) {}
    // A tip with the whole text of an item the tree's edge cuts; none for an item in full view.
    void setItemTips(bool shown) { itemTips_ = shown; }
    // Items keep their whole width and the tree scrolls sideways, instead of ending in "...".
    void setScrollsSideways();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    // Taking the focus selects nothing: the tree has a current item only once the user
    // picks one (a click, or an arrow key, which starts at the first item).
    void focusInEvent(QFocusEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    // Dotted lines from each item to its parent and a boxed plus or minus on items with
    // children, as the platform's trees with lines and buttons draw them, whatever the Qt
    // style would (qt_tree_branches.cpp).
    void drawBranches(QPainter* painter, const QRect& rect,
                      const QModelIndex& index) const override;

  private:
    bool itemTips_ = false;
    bool takingFocus_ = false;
};

class KitMultiLineEdit final : public QPlainTextEdit {
  public:
    KitMultiLineEdit(QWidget* parent, bool wantReturn);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    bool wantReturn_;
};

// A link control: a click on the link or, with the focus on it, Enter or Space activates it.
class KitLink final : public QLabel {
  public:
    explicit KitLink(QWidget* parent) : QLabel(parent) {}
    std::function<void()> onActivated;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The control is one link: Tab leaves it at once instead of first walking onto the
    // anchor inside its text.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// Reports focus-in of the controls it watches.
class FocusWatcher final : public QObject {
  public:
    explicit FocusWatcher(QObject* parent, std::function<void(QObject*)> onFocus)
        : QObject(parent), onFocus_(std::move(onFocus)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(QObject*)> onFocus_;
};

}  // namespace dialogkit::qt
