#pragma once
// The output pane's words kept as the way to word them: a switch of language words again
// what the pane shows, instead of leaving an English window with a Chinese line (or the
// other way round). A wording reads the tables the window speaks now, so calling it after
// a switch gives the new language.
#include <functional>
#include <string>

namespace runview {

using Wording = std::function<std::u16string()>;

class PaneWording {
  public:
    // `pane` now shows what `wording` says.
    void show(std::u16string& pane, Wording wording);
    // Adds the line `line` says under what `pane` shows.
    void addLine(std::u16string& pane, Wording line);
    // After a switch: `pane` shows its words again, in the language the tables now hold. A
    // pane written since by other means (a preview, a progress line) is left as it is.
    void reword(std::u16string& pane);

  private:
    Wording wording_;
    std::u16string worded_;
};

}  // namespace runview
