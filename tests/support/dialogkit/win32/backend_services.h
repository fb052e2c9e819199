#pragma once
// The backend of the dialog tests that run on both backends: here the Win32 toolkit under
// Wine with the recording seams. The icon table it is given goes unused: the test program
// carries its icons as resources.
#include "win32_test_services.h"

namespace dialogkit::testing {

using BackendServices = Win32TestServices;

}  // namespace dialogkit::testing
