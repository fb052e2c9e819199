#pragma once
// The backend of the dialog tests that run on both backends: here the Win32 toolkit under
// Wine with the recording seams. The icon table is not needed: the test program carries
// its icons as resources.
#include "dialogkit/platform.h"
#include "win32_test_services.h"

namespace dialogkit::testing {

struct BackendServices : Win32TestServices {
    explicit BackendServices(const IconTable& /*icons*/ = {}) {}
};

}  // namespace dialogkit::testing
