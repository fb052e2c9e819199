/*
 * Keeps one option of a group reachable by Tab: the group's toggle signal reruns the placement,
 * which works out the stop from the current check and rewrites the focus policy of every option.
 */
#include "dialogkit_qt/qt_option_group.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace dialogkit::qt {

QButtonGroup* makeOptionGroup(QObject* owner) {
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    QObject::connect(group, &QButtonGroup::buttonToggled, group,
                     [group] { placeOptionTabStop(group); });
    return group;
}

void placeOptionTabStop(QButtonGroup* group) {
    const QList<QAbstractButton*> options = group->buttons();
    if (options.isEmpty()) return;
    const QAbstractButton* stop = group->checkedButton();
    if (stop == nullptr) stop = options.front();
    for (QAbstractButton* option : options) {
        // Only the Tab bit changes, so an option with StrongFocus that is not the stop still takes
        // the focus by a click.
        const Qt::FocusPolicy policy = option->focusPolicy();
        option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                              : Qt::FocusPolicy(policy & ~Qt::TabFocus));
    }
}

}  // namespace dialogkit::qt
