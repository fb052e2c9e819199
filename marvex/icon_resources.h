#pragma once
// Marvex's icon resources: number -> where the build put the picture among the program's
// Qt resources (the marvex_icon library; the Windows program carries it as its own icon
// resource). Shared by the start-up and the tests.
#include "dialogkit/platform.h"
#include "marvex_ids.h"

namespace marvex {

inline dialogkit::IconTable iconTable() {
    return {{ids::kIconProgram, u":/marvex/icon129.svg"}};
}

}  // namespace marvex
