// Turns a dialog template into Qt widgets: one widget per table row, placed in dialog units
// of the template's font, wired to the surface's notifications.
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <vector>

#include "dialogkit/control_names.h"
#include "dialogkit/template_rows.h"
#include "dialogkit_qt/qt_button_style.h"
#include "dialogkit_qt/qt_group_box.h"
#include "dialogkit_qt/qt_option_group.h"
#include "dialogkit_qt/qt_surface.h"
#include "dialogkit_qt/qt_text.h"
#include "dialogkit_qt/qt_toolkit.h"
#include "dialogkit_qt/qt_window_keys.h"
#include "dialogkit_qt/qt_wrapping_label.h"

namespace dialogkit::qt {
namespace {

// The dialog font alias of the platform, mapped to a font with the Chinese glyphs.
QString fontFamily(std::u16string_view face) {
    if (face == u"MS Shell Dlg" || face == u"MS Shell Dlg 2") {
        return QStringLiteral("WenQuanYi Micro Hei");
    }
    return toQString(face);
}

// Dialog base units as the platform computes them from the dialog font.
std::pair<int, int> baseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The sample holds 52 letters, so dividing by 26 gives twice the average width, and adding 1
    // before halving rounds to the nearest pixel. An advance of 340 gives 13, then 14 / 2 = 7,
    // where plain division by 52 would give 6.
    return {(alphabet / 26 + 1) / 2, metrics.height()};
}

// Builds the controls of one dialog: add() runs once per row in template order, then finish() once
// after the last. Rows depend on their neighbours, since the current option group, the preceding
// label and the count of unnamed rows carry over from one add() to the next. The signal handlers
// capture the surface and the control's number, never the builder, which is gone once build()
// returns.
class Builder {
  public:
    Builder(QtSurface& surface, QWidget* client, const leadercore::StringCatalog& catalog)
        : surface_(surface), client_(client), catalog_(catalog) {
        // The watcher outlives this builder: it holds the surface, never the builder.
        focusWatcher_ = new FocusWatcher(surface.host(), [&surface](QObject* watched) {
            const int id = surface.controlOf(watched);
            // In a notification kNoId stands for the dialog itself, so an object without a control
            // number is not reported.
            if (id != kNoId) surface.notify(id, Event::FocusGained);
        });
    }

    void add(const ControlSpec& row) {
        QWidget* widget = make(row);
        QRect placed = toQRect(surface_.toPixels(row.rect));
        // On the platform a drop-down's template height covers the opened list as well; the widget
        // here is only the closed box, so it takes its own natural height.
        if (row.kind == ControlKind::DropDownList) placed.setHeight(widget->sizeHint().height());
        widget->setGeometry(placed);
        widget->setEnabled((row.flags & kDisabled) == 0);
        if (!row.tip.empty()) widget->setToolTip(toQString(row.tip));
        // Qt shows child widgets together with their parent unless they were hidden explicitly, so
        // the flag has to be applied as a real hide().
        if (row.flags & kHidden) widget->hide();
        widget->installEventFilter(focusWatcher_);
        QtControl control{widget, row.kind, {}, row.flags};
        // Ask once per row: each call for an unnamed row uses up a number, the first getting -1000
        // and the next -1001. The handlers connected in make() report row.id, which is the same
        // number for every named row.
        const int id = numbers_.numberOf(row);
        // Registration has to precede the calls below, because setText(), nameBy() and
        // setControlIcon() all reach the control by its number. make() leaves labels, links and
        // icons empty for that reason.
        surface_.addControl(id, std::move(control));
        const bool label = row.kind == ControlKind::Label || row.kind == ControlKind::LabelNoWrap;
        if (label || row.kind == ControlKind::Link) {
            surface_.setText(id, captionText(row.caption, catalog_));
        }
        // Tested before lastLabel_ is overwritten, so a label can name only the row directly after
        // it. With the rows label, edit, edit, the first edit gets the name and the second gets
        // none.
        if (lastLabel_ != kNoId && takesLabelName(row)) surface_.nameBy(lastLabel_, id);
        lastLabel_ = label ? id : kNoId;
        if (row.kind == ControlKind::Icon) surface_.setControlIcon(id, row.caption.icon);
        if (row.kind == ControlKind::GroupBox) {
            // The cast holds because make() returns a KitGroupBox for this kind. Boxes are kept
            // apart from the other widgets so that finish() can compare the two lists.
            groupBoxes_.push_back(static_cast<KitGroupBox*>(widget));
        } else {
            others_.push_back(widget);
        }
    }

    void finish() {
        // Group boxes frame other controls; they must never cover them. A control on a
        // frame's line (a check box on a group's title line) paints its background over
        // the line, as the platform's controls do, so the line never runs through it.
        for (KitGroupBox* box : groupBoxes_) {
            // Each box goes beneath those lowered before it, so the box of the last row ends up at
            // the very bottom.
            box->lower();
            for (QWidget* control : others_) {
                // Only the four frame lines are tested, not the box's whole area: a control well
                // inside the frame touches none of them and keeps its background as it was. Group
                // boxes are not in others_, so a nested box is never filled.
                if (crossesAny(control->geometry(), box->frameLinesInParent())) {
                    control->setAutoFillBackground(true);
                }
            }
        }
    }

  private:
    static QRect toQRect(PixelRect r) { return QRect(r.x, r.y, r.width, r.height); }

    static bool crossesAny(const QRect& control, const std::array<QRect, 4>& lines) {
        for (const QRect& line : lines) {
            if (control.intersects(line)) return true;
        }
        return false;
    }

    // One style for the check boxes and options of a dialog, which dies with it.
    KitButtonStyle* buttonStyle() {
        // Created with the first check box or option that needs it. QWidget::setStyle() does not
        // take ownership, so the style needs the host as its owner.
        if (!buttonStyle_) buttonStyle_ = new KitButtonStyle(surface_.host());
        return buttonStyle_;
    }

    void clicked(QAbstractButton* button, int id) {
        // Qt emits clicked() for a user's click but not for setChecked(), so selecting an option
        // from code reports nothing. The button is also the connection's context, which ends the
        // connection with it.
        QObject::connect(button, &QAbstractButton::clicked, button,
                         [s = &surface_, id] { s->notify(id, Event::Clicked); });
    }

    // Creates the widget for a row and connects its signals; geometry, the enabled and hidden
    // states and registration are left to add(). Starting values that would emit a connected
    // signal are set before the connection is made.
    QWidget* make(const ControlSpec& row) {
        const int id = row.id;
        const QString caption = toQString(captionText(row.caption, catalog_));
        switch (row.kind) {
            case ControlKind::PushButton:
            case ControlKind::DefaultPushButton: {
                auto* button = new QPushButton(caption, client_);
                // Enter is routed by the dialog (qt_widgets.cpp), never by Qt's defaults.
                button->setAutoDefault(false);
                clicked(button, id);
                return button;
            }
            case ControlKind::CheckBox: {
                auto* box = new QCheckBox(caption, client_);
                box->setStyle(buttonStyle());
                // Set before toggled() is connected below, so a box that starts checked does not
                // report a click while the dialog is being built.
                box->setChecked(row.flags & kChecked);
                // Every change a user makes counts as the click the platform reports: the
                // mouse, Space, and an assistive tool's toggle action, which changes the box
                // without clicking it. Changes through the surface are made with the
                // signals blocked, so they report nothing.
                QObject::connect(box, &QAbstractButton::toggled, box,
                                 [s = &surface_, id] { s->notify(id, Event::Clicked); });
                return box;
            }
            case ControlKind::RadioButton: {
                auto* option = new QRadioButton(caption, client_);
                option->setStyle(buttonStyle());
                // An option joins the group of the option before it, even when rows of other kinds
                // lie between, until one carries kGroupStart. Options A (start), B, C (start), D
                // form the groups A-B and C-D. The null test gives the first option a group even
                // without the flag.
                if ((row.flags & kGroupStart) || !radioGroup_) {
                    radioGroup_ = makeOptionGroup(surface_.host());
                }
                radioGroup_->addButton(option);
                option->setChecked(row.flags & kChecked);
                // Repeated for every option, once it is in the group and its checked state is set,
                // because an earlier call cannot take account of rows still to come.
                placeOptionTabStop(radioGroup_);
                clicked(option, id);
                return option;
            }
            case ControlKind::GroupBox:
                return new KitGroupBox(caption, client_);
            case ControlKind::Label:
            case ControlKind::LabelNoWrap: {
                QLabel* label = row.kind == ControlKind::Label ? new KitWrappingLabel(client_)
                                                               : new QLabel(client_);
                // QLabel otherwise guesses the format, and a text that looks like markup would be
                // rendered instead of shown as written.
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                if (row.flags & kBorder) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
                return label;
            }
            case ControlKind::Icon:
                return new QLabel(client_);
            case ControlKind::Edit: {
                auto* edit = new QLineEdit(client_);
                edit->setReadOnly(row.flags & kReadOnly);
                // Unlike textEdited(), this signal also follows changes made by code, which the
                // surface's rule for Event::TextChanged requires.
                QObject::connect(edit, &QLineEdit::textChanged, edit,
                                 [s = &surface_, id] { s->notify(id, Event::TextChanged); });
                return edit;
            }
            case ControlKind::MultiLineEdit: {
                auto* edit = new KitMultiLineEdit(client_, row.flags & kWantReturn);
                if (row.flags & kHScroll) edit->setLineWrapMode(QPlainTextEdit::NoWrap);
                edit->setReadOnly(row.flags & kReadOnly);
                QObject::connect(edit, &QPlainTextEdit::textChanged, edit,
                                 [s = &surface_, id] { s->notify(id, Event::TextChanged); });
                return edit;
            }
            case ControlKind::ListBox: {
                auto* list = new QListWidget(client_);
                list->setSelectionMode(QAbstractItemView::SingleSelection);
                if (row.flags & kHScroll) {
                    // An item wider than the list shows whole once scrolled to, never cut
                    // short with an ellipsis.
                    list->setTextElideMode(Qt::ElideNone);
                    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
                    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
                }
                QObject::connect(list, &QListWidget::currentRowChanged, list,
                                 [s = &surface_, id] { s->notify(id, Event::SelectionChanged); });
                return list;
            }
            case ControlKind::DropDownList: {
                auto* combo = new QComboBox(client_);
                // activated() comes only from the user's choice, whereas currentIndexChanged()
                // would also follow changes made by code. It fires even when the user picks the
                // item that is already current.
                QObject::connect(combo, &QComboBox::activated, combo,
                                 [s = &surface_, id] { s->notify(id, Event::SelectionChanged); });
                return combo;
            }
            case ControlKind::Slider: {
                auto* slider = new KitSlider(client_);
                slider->setRange(0, 100);  // the platform's default range
                if (row.flags & kTicksBoth) {
                    slider->setTickPosition(QSlider::TicksBothSides);
                    slider->setTickInterval(1);
                }
                // Page Up, Page Down and a click beside the handle move one position; Qt's default
                // page step is 10.
                slider->setPageStep(1);
                QObject::connect(slider, &QSlider::valueChanged, slider,
                                 [s = &surface_, id, slider] {
                                     // The handler for the move runs first and the painted notice
                                     // is scheduled after it, so SliderPainted handlers find
                                     // whatever the move handler changed.
                                     s->notify(id, Event::SliderMoved);
                                     slider->schedulePainted();
                                 });
                slider->onPainted = [s = &surface_, id] { s->notify(id, Event::SliderPainted); };
                return slider;
            }
            case ControlKind::ProgressBar: {
                auto* bar = new QProgressBar(client_);
                bar->setRange(0, 100);
                // A new QProgressBar starts in its reset state, with a value below the minimum;
                // this puts it on a real position.
                bar->setValue(0);
                bar->setTextVisible(false);
                return bar;
            }
            case ControlKind::TabControl: {
                auto* tabs = new TabControlWidget(client_);
                QObject::connect(tabs->bar(), &QTabBar::currentChanged, tabs,
                                 [s = &surface_, id] { s->notify(id, Event::SelectionChanged); });
                return tabs;
            }
            case ControlKind::TreeView:
                return makeTree(row);
            case ControlKind::Link: {
                auto* link = new KitLink(client_);
                link->setTextFormat(Qt::RichText);
                // With external links opened by Qt itself, linkActivated() would not be emitted
                // and the click would never reach the surface.
                link->setOpenExternalLinks(false);
                link->setTextInteractionFlags(Qt::LinksAccessibleByMouse |
                                              Qt::LinksAccessibleByKeyboard);
                // Must follow setTextInteractionFlags(), which sets a focus policy of its own when
                // links are reachable by keyboard.
                link->setFocusPolicy(Qt::TabFocus);
                QObject::connect(link, &QLabel::linkActivated, link,
                                 [s = &surface_, id] { s->notify(id, Event::Clicked); });
                link->onActivated = [s = &surface_, id] { s->notify(id, Event::Clicked); };
                return link;
            }
        }
        // A kind that no case handles becomes an empty widget, so add() always has something to
        // place.
        return new QWidget(client_);
    }

    QWidget* makeTree(const ControlSpec& row) {
        const int id = row.id;
        auto* tree = new KitTree(client_);
        tree->setHeaderHidden(true);
        tree->setColumnCount(1);
        // Trees start without root decoration or a horizontal scroll bar; rows that want more ask
        // for it through the style flags passed to addTreeStyle() below.
        tree->setRootIsDecorated(false);
        tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                         [s = &surface_, id] { s->notify(id, Event::SelectionChanged); });
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(tree, &QWidget::customContextMenuRequested, tree,
                         [s = &surface_, id, tree](const QPoint& at) {
                             // For a scrolling view the requested position is relative to the
                             // viewport, not the outer widget, so mapping it through the tree
                             // would be off by the frame.
                             const QPoint global = tree->viewport()->mapToGlobal(at);
                             s->notify(EventArgs{id, Event::ContextMenu, {global.x(), global.y()}});
                         });
        // Registered ahead of add() because addTreeStyle() looks the tree up by number. add()
        // registers the same widget once more, then with the row's flags.
        surface_.addControl(id, QtControl{tree, ControlKind::TreeView, {}});
        surface_.addTreeStyle(
            id, row.flags & (kTreeCheckBoxes | kTreeLinesAtRoot | kTreeItemTips | kHScroll));
        return tree;
    }

    QtSurface& surface_;
    QWidget* client_;
    const leadercore::StringCatalog& catalog_;
    FocusWatcher* focusWatcher_ = nullptr;
    // The group the next option joins; null until the first option is made.
    QButtonGroup* radioGroup_ = nullptr;
    KitButtonStyle* buttonStyle_ = nullptr;
    int lastLabel_ = kNoId;  // the row just added, when it is a label
    std::vector<KitGroupBox*> groupBoxes_;
    std::vector<QWidget*> others_;
    // One counter for the whole dialog, so no two unnamed rows share a number.
    RowNumbers numbers_;
};

void buildMenuBar(QtSurface& surface, const MenuBarSpec& row, QMenuBar* bar) {
    surface.setMenuBar(bar);
    for (const MenuSpec& menuRow : row.menus) {
        QMenu* menu = bar->addMenu(toQString(menuRow.caption));
        // The radio items of one menu exclude each other, as the platform's bullets do.
        auto* radios = new QActionGroup(menu);
        for (const MenuItemSpec& item : menuRow.items) {
            if (item.kind == MenuItemKind::Separator) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(toQString(item.caption));
            action->setEnabled(!item.grayed);
            if (item.kind == MenuItemKind::Radio) {
                action->setCheckable(true);
                // A QActionGroup is exclusive by default. There is one per menu, so radio items on
                // both sides of a separator still exclude each other.
                radios->addAction(action);
            }
            const int command = item.command;
            // triggered() follows a user's choice and not setChecked(), so ticking an item from
            // code issues no command. The surface is captured by reference and must exist for as
            // long as the bar can emit.
            QObject::connect(action, &QAction::triggered, bar,
                             [&surface, command] { surface.notify(command, Event::Clicked); });
            surface.addMenuAction(command, action);
        }
    }
}

// A page's controls are built after every control of the dialog that holds it; Tab reaches
// them right after the control they sit on (a tab control's tabs), as on the platform. Qt
// orders only widgets that take the focus at all.
void placePageInTabOrder(QWidget* hostControl, QWidget* page) {
    const auto takesFocus = [](const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; };
    QWidget* after = takesFocus(hostControl) ? hostControl : nullptr;
    // Finds the last focusable widget of the host control ahead of the page. The chain is a ring,
    // so the walk stops on leaving the host control as well as on meeting the page. If a tab
    // control takes no focus but its inner bar does, `after` becomes the bar; if nothing does, the
    // order is left alone.
    for (QWidget* w = hostControl->nextInFocusChain();
         hostControl->isAncestorOf(w) && w != page && !page->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if (takesFocus(w)) after = w;
    }
    if (after == nullptr) return;
    // Collected before anything is moved, because setTabOrder() relinks the very chain this loop
    // follows.
    std::vector<QWidget*> controls;
    for (QWidget* w = page->nextInFocusChain(); page->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (takesFocus(w)) controls.push_back(w);
    }
    // Each control is linked behind the previous one, which keeps the page's own order: for
    // controls A and B after a tab bar, the calls are (bar, A) and (A, B).
    for (QWidget* control : controls) {
        QWidget::setTabOrder(after, control);
        after = control;
    }
}

}  // namespace

// Works from the outside in: host window, font, client area and surface, then the menu bar, the
// sizes and finally the controls. The surface has to exist before the menu and the rows, since
// both register with it and rows are measured through its toPixels().
std::unique_ptr<Surface> QtToolkit::build(const DialogTemplate& dialog,
                                          const leadercore::StringCatalog& catalog, Surface* parent,
                                          int hostControl) {
    // Every surface this toolkit sees was made by it.
    auto* parentSurface = static_cast<QtSurface*>(parent);
    const bool child = dialog.kind == DialogKind::Child;
    QWidget* parentWidget = nullptr;
    if (parentSurface) {
        // A page sits inside the named control, while a popup only has the parent's window as its
        // owner. Without a parent, hostControl is not looked at.
        parentWidget = child ? parentSurface->controlWidget(hostControl) : parentSurface->host();
    }
    auto* host = new HostDialog(parentWidget);
    if (child) {
        // Clears the window type, so the page is embedded in its parent widget instead of opening
        // as a separate window.
        host->setWindowFlags(Qt::Widget);
    } else {
        // CustomizeWindowHint turns off Qt's default decorations; only those listed remain, so
        // there is no minimise or maximise button.
        host->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                             Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        new WindowKeys(host);
    }
    const QFont font(fontFamily(dialog.font.face), dialog.font.pointSize);
    // Child widgets inherit this font, and baseUnits() below measures the same one, so the
    // rectangles fit the text drawn in them.
    host->setFont(font);
    host->setWindowTitle(toQString(dialog.caption));

    int menuHeight = 0;
    QMenuBar* menuBar = nullptr;
    if (dialog.menuBar) {
        menuBar = new QMenuBar(host);
        // Keeps the bar inside the window on every desktop, which the height reserved for it below
        // relies on.
        menuBar->setNativeMenuBar(false);
    }
    auto* client = new QWidget(host);
    const auto [unitX, unitY] = baseUnits(font);
    auto surface = std::make_unique<QtSurface>(icons_, host, client, unitX, unitY);
    // A right click on the dialog itself (or on a control that has no menu of its own)
    // reaches the dialog as a context menu of no control.
    client->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(client, &QWidget::customContextMenuRequested, client,
                     [s = surface.get(), client](const QPoint& at) {
                         const QPoint global = client->mapToGlobal(at);
                         s->notify(EventArgs{kNoId, Event::ContextMenu, {global.x(), global.y()}});
                     });
    if (menuBar) {
        buildMenuBar(*surface, *dialog.menuBar, menuBar);
        // Read after the menus are in, because the size hint depends on the bar's contents.
        menuHeight = menuBar->sizeHint().height();
    }
    // The template's size covers the client area alone, so the menu bar is added on top. A client
    // 200 pixels high under a bar of 24 starts at y = 24 in a window 224 high.
    const PixelRect size = surface->toPixels({0, 0, dialog.width, dialog.height});
    if (menuBar) menuBar->setGeometry(0, 0, size.width, menuHeight);
    client->setGeometry(0, menuHeight, size.width, size.height);
    if (child) {
        host->setGeometry(0, 0, size.width, size.height + menuHeight);
    } else {
        // A window of its own cannot be resized by the user, as its controls have fixed places; a
        // page above keeps an adjustable size for setWindowRect().
        host->setFixedSize(size.width, size.height + menuHeight);
    }

    Builder builder(*surface, client, catalog);
    // Row order matters beyond labels and options: Qt's default Tab order is the order in which
    // the widgets are created.
    for (const ControlSpec& row : dialog.controls) builder.add(row);
    builder.finish();
    // Runs last because it can only move controls that already exist in the focus chain.
    if (child && parentWidget) placePageInTabOrder(parentWidget, host);
    return surface;
}

}  // namespace dialogkit::qt
