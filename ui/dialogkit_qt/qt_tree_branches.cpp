// The branch area of a tree row: the lines that join an item to its parent and siblings, and
// the expand button, drawn the way the platform's trees with lines and buttons draw them.
#include <QPainter>

#include "dialogkit_qt/qt_widgets.h"

namespace dialogkit::qt {
namespace {

// The expand button: a square of this many pixels, odd so that its sign sits in the middle.
constexpr int kButtonSide = 9;
constexpr int kSignInset = 2;

bool hasNextSibling(const QModelIndex& index) {
    return index.sibling(index.row() + 1, 0).isValid();
}

}  // namespace

void KitTree::drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const {
    const int step = indentation();
    if (step <= 0 || rect.width() < step) return;
    painter->save();
    QPen dotted(palette().color(QPalette::Dark), 1, Qt::DotLine);
    const int middleY = rect.top() + rect.height() / 2;

    // The rightmost column is the item's own: a line from above to it, on down to its next
    // sibling, and across to its text. Each column to the left belongs to an ancestor, whose
    // line runs on through this row when the ancestor has a sibling below.
    QModelIndex owner = index;
    for (int left = rect.right() + 1 - step; left >= rect.left() && owner.isValid(); left -= step) {
        const int middleX = left + step / 2;
        painter->setPen(dotted);
        if (owner == index) {
            // The very first top-level item has nothing above it to join.
            const bool first = !owner.parent().isValid() && owner.row() == 0;
            const int top = first ? middleY : rect.top();
            const int bottom = hasNextSibling(owner) ? rect.bottom() : middleY;
            painter->drawLine(middleX, top, middleX, bottom);
            painter->drawLine(middleX, middleY, left + step - 1, middleY);
            if (model()->hasChildren(owner)) {
                const QRect button(middleX - kButtonSide / 2, middleY - kButtonSide / 2,
                                   kButtonSide - 1, kButtonSide - 1);
                painter->fillRect(button, palette().color(QPalette::Base));
                painter->setPen(palette().color(QPalette::Mid));
                painter->drawRect(button);
                painter->setPen(palette().color(QPalette::Text));
                const int inset = kSignInset;
                painter->drawLine(button.left() + inset, middleY, button.right() - inset, middleY);
                if (!isExpanded(owner))
                    painter->drawLine(middleX, button.top() + inset, middleX,
                                      button.bottom() - inset);
            }
        } else if (hasNextSibling(owner)) {
            painter->drawLine(middleX, rect.top(), middleX, rect.bottom());
        }
        owner = owner.parent();
    }
    painter->restore();
}

}  // namespace dialogkit::qt
