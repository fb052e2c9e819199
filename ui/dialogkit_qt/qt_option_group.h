#pragma once
// An exclusive group of options is one Tab stop, at its checked option (at its first while
// none is checked), from either side, as on the platform. Qt makes every option of a group
// a stop until one of them has had the focus, so Shift+Tab into a group that the user has
// not visited lands on its last option, checked or not.
class QButtonGroup;
class QObject;

namespace dialogkit::qt {

// A new exclusive group that keeps its Tab stop on the checked option whenever the check
// moves (by the user or through the surface); dies with `owner`.
QButtonGroup* makeOptionGroup(QObject* owner);
// Puts the Tab stop on the checked option again; after options are added.
void placeOptionTabStop(QButtonGroup* group);

}  // namespace dialogkit::qt
