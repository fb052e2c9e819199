#pragma once
// The small ports through which a window follows and reports a run. Each program's main
// dialog implements the ones it needs; the tests implement them without a window.
#include <cstdint>
#include <string_view>

namespace runview {

// Every warning box of a run: warning icon, one OK button, modal.
class WarningPrompter {
  public:
    virtual ~WarningPrompter() = default;
    virtual void warning(std::u16string_view text) = 0;
};

// The dialog's data exchange over all its values.
class ValueExchange {
  public:
    virtual ~ValueExchange() = default;
    // Controls -> settings with the range checks; false when a check failed (its warning
    // has then been shown). No caller stops on false: the values read so far stand.
    virtual bool readAll() = 0;
    // Settings -> controls: the pane shows the output text from here on.
    virtual void writeAll() = 0;
};

// Progress bar 1026.
class ProgressView {
  public:
    virtual ~ProgressView() = default;
    virtual void setProgressRange(std::int32_t lowest, std::int32_t highest) = 0;
    // Called once per leader: implementations redraw only when the drawn bar changes.
    virtual void setProgressPosition(std::int32_t position) = 0;
};

// The full generator's bar is hidden between runs.
class HideableProgressView : public ProgressView {
  public:
    virtual void setProgressShown(bool shown) = 0;
};

}  // namespace runview
