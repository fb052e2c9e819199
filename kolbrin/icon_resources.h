#pragma once
// Kolbrin's only icon, resource 129, as the Qt backend finds it.
#include "dialogkit_qt/qt_toolkit.h"
#include "kolbrin_ids.h"

namespace kolbrin {

inline dialogkit::qt::IconTable iconTable() {
    return {{ids::kIconProgram, u":/kolbrin/kolbrin.svg"}};
}

}  // namespace kolbrin
