#pragma once
// The production services of the Qt backend: each blocks on a real window or hands off
// to the desktop. Tests use the recorders of dialogkit_testing instead.
#include <string>

#include "dialogkit/file_chooser.h"
#include "dialogkit/link_opener.h"
#include "dialogkit/prompter.h"

namespace dialogkit::qt {

class QtPrompter final : public Prompter {
  public:
    explicit QtPrompter(std::u16string caption) : caption_(std::move(caption)) {}
    void message(BoxIcon icon, std::u16string_view text) override;

  private:
    std::u16string caption_;
};

class QtLinkOpener final : public LinkOpener {
  public:
    void open(std::u16string_view target) override;
};

class QtFileChooser final : public FileChooser {
  public:
    // Keeps Qt's file dialog from reading and writing its history (QtProject.conf in the
    // user's settings): these programs save nothing between runs.
    QtFileChooser();
    OpenFilesResult openFiles(const OpenFilesRequest& request) override;
    std::u16string chooseFolder(const ChooseFolderRequest& request) override;
    std::u16string saveFile(const SaveFileRequest& request) override;
};

// "desc (*.a)|*.a|desc2|*.b;*.c||" -> Qt's "desc (*.a);;desc2 (*.b *.c)".
std::u16string qtFilterFromResourceFilter(std::u16string_view filter);

}  // namespace dialogkit::qt
