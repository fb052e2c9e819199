#include "dialogkit_qt/qt_display_check.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace dialogkit::qt {

namespace {

// Qt's message handler is a plain function: it reaches the one check in progress here.
DisplayCheck* checkInProgress = nullptr;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Why the window cannot open, in the words of the variables the user sets.
std::string reason() {
    const std::string platform = environment("QT_QPA_PLATFORM");
    if (!platform.empty()) return "Qt cannot open the platform QT_QPA_PLATFORM=" + platform;
    const std::string x11 = environment("DISPLAY");
    const std::string wayland = environment("WAYLAND_DISPLAY");
    if (x11.empty() && wayland.empty())
        return "no display to open the window on: DISPLAY and WAYLAND_DISPLAY are not set";
    return "the display cannot be reached (" +
           (x11.empty() ? "WAYLAND_DISPLAY=" + wayland : "DISPLAY=" + x11) + ")";
}

}  // namespace

DisplayCheck::DisplayCheck(const char* program)
    : program_(std::filesystem::path(program ? program : "").filename().string()) {
    checkInProgress = this;
    previous_ = qInstallMessageHandler(&DisplayCheck::hold);
}

DisplayCheck::~DisplayCheck() {
    passed();
}

void DisplayCheck::passed() {
    if (!active_) return;
    active_ = false;
    qInstallMessageHandler(previous_);
    checkInProgress = nullptr;
    const QMessageLogContext noContext;
    for (const auto& [type, message] : held_) previous_(type, noContext, message);
    held_.clear();
}

void DisplayCheck::hold(QtMsgType type, const QMessageLogContext&, const QString& message) {
    DisplayCheck& check = *checkInProgress;
    if (type != QtFatalMsg) {
        check.held_.emplace_back(type, message);
        return;
    }
    // The only fatal end while the application object is made is a platform that cannot
    // be opened; the program has nothing to clean up yet.
    std::fprintf(stderr, "%s: %s\n", check.program_.c_str(), reason().c_str());
    std::fflush(stderr);
    std::_Exit(kNoDisplayStatus);
}

}  // namespace dialogkit::qt
