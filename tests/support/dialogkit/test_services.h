#pragma once
// The real Qt toolkit (offscreen) with the recording seams, for GUI tests.
#include "dialogkit_qt/qt_toolkit.h"
#include "recording_services.h"

namespace dialogkit::testing {

using TestServices = RecordingServices<qt::QtToolkit>;

}  // namespace dialogkit::testing
