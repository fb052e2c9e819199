// What a screen reader gets on the Win32 backend. A button's name is its window text; an
// edit, list or slider is named by the platform from the static label right before it in
// the tab order (the dialog's window order), which is what a screen reader then reads. The
// platform's value changes reach an out-of-context event hook, as they reach a reader.
#include <windows.h>

#include <cwctype>

#include "assistive_reader.h"
#include "dialogkit_win32/test_access.h"
#include "dialogkit_win32/win32_text.h"

namespace dialogkit::testing::reader {
namespace {

constexpr int kClassRoom = 64;

std::wstring classOf(HWND window) {
    wchar_t name[kClassRoom] = {};
    GetClassNameW(window, name, kClassRoom);
    return name;
}

bool isStatic(HWND window) {
    return _wcsicmp(classOf(window).c_str(), L"Static") == 0;
}

bool namedByOwnText(HWND window) {
    return _wcsicmp(classOf(window).c_str(), L"Button") == 0 || isStatic(window);
}

// Without the '&' of an access key, as readers speak a label.
std::u16string spoken(std::u16string text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out;
}

}  // namespace

std::u16string nameOf(Surface& surface, int id) {
    const HWND control = win32::controlWindow(surface, id);
    if (namedByOwnText(control)) return spoken(win32::windowText(control));
    const HWND before = GetWindow(control, GW_HWNDPREV);
    if (before == nullptr || !isStatic(before)) return {};
    return spoken(win32::windowText(before));
}

std::u16string windowName(Surface& surface) {
    return win32::windowText(win32::dialogWindow(surface));
}

bool hearsAnnouncements() {
    return true;
}

struct AnnouncementRecorder::Listening {
    Surface& surface;
    std::vector<Announcement> heard;
    HWINEVENTHOOK hook = nullptr;
    static Listening* current;

    static void CALLBACK changed(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD,
                                 DWORD) {
        if (current == nullptr || event != EVENT_OBJECT_VALUECHANGE || object != OBJID_CLIENT)
            return;
        const int id = win32::controlOf(current->surface, window);
        if (id == kNoId) return;
        current->heard.push_back({id, win32::windowText(window)});
    }
};

AnnouncementRecorder::Listening* AnnouncementRecorder::Listening::current = nullptr;

AnnouncementRecorder::AnnouncementRecorder(Surface& surface)
    : listening_(std::make_unique<Listening>(Listening{surface, {}, nullptr})) {
    Listening::current = listening_.get();
    listening_->hook =
        SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr,
                        &Listening::changed, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
}

AnnouncementRecorder::~AnnouncementRecorder() {
    if (listening_->hook != nullptr) UnhookWinEvent(listening_->hook);
    Listening::current = nullptr;
}

std::vector<Announcement> AnnouncementRecorder::heard() const {
    return listening_->heard;
}

}  // namespace dialogkit::testing::reader
