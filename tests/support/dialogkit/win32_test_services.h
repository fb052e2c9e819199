#pragma once
// The real Win32 toolkit with the recording seams, for GUI tests under Wine.
#include "dialogkit_win32/win32_toolkit.h"
#include "recording_services.h"

namespace dialogkit::testing {

using Win32TestServices = RecordingServices<win32::Win32Toolkit>;

}  // namespace dialogkit::testing
