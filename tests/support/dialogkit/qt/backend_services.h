#pragma once
// The backend of the dialog tests that run on both backends: here the Qt toolkit
// (offscreen) with the recording seams.
#include "test_services.h"

namespace dialogkit::testing {

using BackendServices = TestServices;

}  // namespace dialogkit::testing
