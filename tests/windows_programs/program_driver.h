#pragma once
// Drives a dialog program in another process as Windows test tools do: finds its dialogs
// and their controls by number, and sends or posts the platform's messages to them. Every
// wait is bounded; a program still running at the end is closed, then ended.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace programs {

class RunningProgram {
  public:
    // Starts `program` with `folder` as its working folder and waits for its main dialog.
    RunningProgram(const std::filesystem::path& program, const std::filesystem::path& folder);
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    HWND mainDialog() const { return main_; }
    // A shown dialog of the program other than the main one, or nullptr after the timeout.
    HWND waitForOtherDialog() const;
    // Control `id` anywhere inside `dialog`, pages included; nullptr when there is none.
    HWND control(HWND dialog, int id) const;
    HWND control(int id) const { return control(main_, id); }

    std::u16string text(HWND window) const;
    void setText(HWND window, std::u16string_view text) const;
    void click(HWND button) const;
    void command(HWND dialog, int id) const;
    // The window with the keyboard focus in the program's (only) thread; nullptr for none.
    HWND focus() const;
    // Waits until the program has ended (true) or the timeout has passed (false).
    bool waitForExit() const;

  private:
    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
};

// Polls `done` until it holds or the timeout passes; returns its last answer.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(60));

}  // namespace programs
