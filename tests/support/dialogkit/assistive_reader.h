#pragma once
// What a screen reader gets from a dialog, the same calls on both backends: the name each
// control is given, and the announcements of changed texts. Qt: the widgets' accessibility
// interfaces and an installed update handler, as the accessibility bus reads them. Win32:
// the platform's accessibility objects (oleacc) where they give a name, and otherwise the
// label right before the control in the tab order, which the platform names it by; the
// value changes the platform reports to an event hook.
#include <memory>
#include <string>
#include <vector>

#include "dialogkit/surface.h"

namespace dialogkit::testing::reader {

// The name assistive tools give control `id`; empty for none.
std::u16string nameOf(Surface& surface, int id);
// The name of the window itself (a dialog, or a page inside another dialog).
std::u16string windowName(Surface& surface);

// Whether announcements reach this process at all. Qt sends accessibility events only while
// a platform bridge is active (a screen reader on the bus); its offscreen platform has none.
bool hearsAnnouncements();

struct Announcement {
    int control;
    std::u16string text;  // the control's text when it was announced
};

// Records every announcement of a changed text in `surface` from its making to its end.
class AnnouncementRecorder {
  public:
    explicit AnnouncementRecorder(Surface& surface);
    ~AnnouncementRecorder();
    AnnouncementRecorder(const AnnouncementRecorder&) = delete;
    AnnouncementRecorder& operator=(const AnnouncementRecorder&) = delete;

    // What was announced until now, each once, in order.
    std::vector<Announcement> heard() const;

  private:
    struct Listening;
    std::unique_ptr<Listening> listening_;
};

}  // namespace dialogkit::testing::reader
