#pragma once
// Marvex's icon resources: number -> where the build put the picture among the program's
// Qt resources (the marvex_icon library). Shared by the start-up and the tests.
#include "dialogkit_qt/qt_toolkit.h"
#include "marvex_ids.h"

namespace marvex {

inline dialogkit::qt::IconTable iconTable() {
    return {{ids::kIconProgram, u":/marvex/icon129.svg"}};
}

}  // namespace marvex
