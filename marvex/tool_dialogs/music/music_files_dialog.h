#pragma once
// CMusicFiles, dialog 153: the picked mp3 files as a tree, and the button that writes
// song.txt into the program's folder.
#include <span>
#include <string>
#include <vector>

#include "code_pages/code_page.h"
#include "dialogkit/dialog_base.h"
#include "dialogkit/message_id.h"

namespace marvex::music {

class CMusicFiles final : public dialogkit::DialogBase {
  public:
    // `codePage` is the code page in force; song.txt is written in it.
    CMusicFiles(const dialogkit::Services& services, leadercore::CodePage codePage);

    // Keeps the bare name of each path, in order.
    void fillNames(std::span<const std::u16string> paths);
    // The folder song.txt goes into, ending in a folder separator.
    void setFolder(std::u16string folder) { folder_ = std::move(folder); }

    const std::vector<std::u16string>& names() const { return names_; }

  protected:
    bool onInitDialog() override;

  private:
    void buildTree();
    void onTreeSelection();
    void onTreeContextMenu(const dialogkit::EventArgs& args);
    void onOutputToFile();
    // The text of `id` in the language of the dialog's services.
    const char16_t* words(dialogkit::MessageId id) const;

    leadercore::CodePage codePage_;
    std::u16string folder_;
    std::vector<std::u16string> names_;
};

}  // namespace marvex::music
