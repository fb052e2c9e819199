#pragma once
// The production services of the Win32 backend: each blocks on a real window of the
// platform or hands off to the shell. Tests use the recorders of dialogkit_testing instead.
#include <string>
#include <string_view>
#include <vector>

#include "dialogkit/file_chooser.h"
#include "dialogkit/link_opener.h"
#include "dialogkit/prompter.h"

namespace dialogkit::win32 {

// MessageBoxW with one OK button, captioned with the program's name.
class MessageBoxPrompter final : public Prompter {
  public:
    explicit MessageBoxPrompter(std::u16string caption) : caption_(std::move(caption)) {}
    void message(BoxIcon icon, std::u16string_view text) override;

  private:
    std::u16string caption_;
};

// ShellExecuteW with the verb "open".
class ShellLinkOpener final : public LinkOpener {
  public:
    void open(std::u16string_view target) override;
};

// GetOpenFileNameW, explorer style.
class OpenFileNameChooser final : public FileChooser {
  public:
    OpenFilesResult openFiles(const OpenFilesRequest& request) override;
    std::u16string chooseFolder(const ChooseFolderRequest& request) override;
    std::u16string saveFile(const SaveFileRequest& request) override;
};

// "desc (*.a)|*.a||" -> the platform's "desc (*.a)\0*.a\0\0".
std::wstring nativeFilter(std::u16string_view filter);
// The chooser's answer: one full path, or the folder followed by each name, every part
// ended by a NUL and the whole by another.
std::vector<std::u16string> chosenPaths(std::wstring_view answer);
// The room that answer needs, its last NUL included.
std::size_t answerLength(std::wstring_view answer);

}  // namespace dialogkit::win32
