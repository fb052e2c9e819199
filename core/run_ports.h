#pragma once
// The small ports through which a generation run reaches its dialog. Each program's window
// implements the ones its run needs; leadergen and the tests implement them without one.
#include <cstdint>
#include <string_view>

namespace leadercore {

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

}  // namespace leadercore
