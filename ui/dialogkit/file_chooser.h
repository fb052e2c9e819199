#pragma once
// The open-file and save-file dialogs and the folder chooser as a seam.
#include <cstddef>
#include <string>
#include <vector>

namespace dialogkit {

struct OpenFilesRequest {
    std::u16string title;
    // Filter in the resource manner: "description (*.ext)|*.ext||" (pairs separated by '|').
    std::u16string filter;
    std::u16string initialFolder;
    bool multiSelect = false;
    // Room for the whole answer (folder and every name, with separators and the final NUL);
    // a bigger answer is a failure, as a too-small buffer is on the platform we model.
    std::size_t bufferChars = 260;
};

struct OpenFilesResult {
    enum class Outcome { Chosen, Cancelled, Failed };
    Outcome outcome = Outcome::Cancelled;
    std::vector<std::u16string> paths;  // full paths in the order the chooser gave them
};

struct ChooseFolderRequest {
    std::u16string title;
    std::u16string initialFolder;  // empty: wherever the platform starts
};

struct SaveFileRequest {
    std::u16string title;
    std::u16string filter;         // as for OpenFilesRequest
    std::u16string suggestedName;  // the name the chooser offers, e.g. "GER.toml"
    std::u16string extension;      // added to a name typed without one ("toml")
};

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    virtual OpenFilesResult openFiles(const OpenFilesRequest& request) = 0;
    // The folder the user chose, as a full path; empty when the user cancelled.
    virtual std::u16string chooseFolder(const ChooseFolderRequest& request) = 0;
    // The file the user chose to write, as a full path (the chooser has asked about
    // replacing one that exists); empty when the user cancelled.
    virtual std::u16string saveFile(const SaveFileRequest& request) = 0;
};

}  // namespace dialogkit
