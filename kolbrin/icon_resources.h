#pragma once
// Kolbrin's only icon, resource 129, as the Qt backend finds it (the Windows program carries
// it as its own icon resource 129).
#include "dialogkit/platform.h"
#include "kolbrin_ids.h"

namespace kolbrin {

inline dialogkit::IconTable iconTable() {
    return {{ids::kIconProgram, u":/kolbrin/kolbrin.svg"}};
}

}  // namespace kolbrin
