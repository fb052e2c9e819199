#pragma once
// Test doubles for the dialogkit seams: they record what a dialog asked for and answer at
// once, so no test ever waits on a window.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "dialogkit/file_chooser.h"
#include "dialogkit/link_opener.h"
#include "dialogkit/modal_loop.h"
#include "dialogkit/prompter.h"

namespace dialogkit::testing {

class RecordingPrompter final : public Prompter {
  public:
    struct Box {
        BoxIcon icon;
        std::u16string text;
    };
    void message(BoxIcon icon, std::u16string_view text) override {
        boxes.push_back({icon, std::u16string(text)});
    }
    std::vector<std::u16string> texts() const;

    std::vector<Box> boxes;
};

// Runs a queued script for each modal dialog instead of waiting for the user. A dialog that
// the script leaves open ends with kIdCancel, as closing it would.
class ScriptedModalLoop final : public ModalLoop {
  public:
    using DialogScript = std::function<void(Surface&)>;
    struct Popup {
        std::u16string firstItem;
        std::size_t itemCount;
        Point screenPos;
    };

    void queueDialog(DialogScript script) { scripts_.push_back(std::move(script)); }
    void answerPopupsWith(int command) { popupAnswer_ = command; }

    int runDialog(Surface& dialog) override;
    int trackPopupMenu(Surface& owner, const MenuSpec& menu, Point screenPos) override;

    std::vector<std::u16string> dialogTitles;  // in the order the dialogs ran
    std::vector<Popup> popups;

  private:
    std::deque<DialogScript> scripts_;
    int popupAnswer_ = 0;
};

class RecordingLinkOpener final : public LinkOpener {
  public:
    void open(std::u16string_view target) override { opened.emplace_back(target); }
    std::vector<std::u16string> opened;
};

class CannedFileChooser final : public FileChooser {
  public:
    OpenFilesResult openFiles(const OpenFilesRequest& request) override {
        requests.push_back(request);
        return answer;
    }
    std::u16string chooseFolder(const ChooseFolderRequest& request) override {
        folderRequests.push_back(request);
        return folderAnswer;
    }
    std::u16string saveFile(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        return saveAnswer;
    }
    OpenFilesResult answer;  // Cancelled unless a test says otherwise
    std::vector<OpenFilesRequest> requests;
    std::u16string folderAnswer;  // empty (cancelled) unless a test says otherwise
    std::vector<ChooseFolderRequest> folderRequests;
    std::u16string saveAnswer;  // empty (cancelled) unless a test says otherwise
    std::vector<SaveFileRequest> saveRequests;
};

}  // namespace dialogkit::testing
