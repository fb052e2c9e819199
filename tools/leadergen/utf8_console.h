#pragma once
// The terminal speaks UTF-8 on every platform: the arguments arrive as UTF-8 (Windows
// hands programs its ANSI code page, which would mangle a Chinese tag or file name), and
// standard output carries the preview's bytes unchanged, "\r\n" exactly once.
#include <string>
#include <vector>

namespace leadergen {

class Utf8Console {
  public:
    Utf8Console(int argc, char** argv);
    ~Utf8Console();  // gives the console back its own code page
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

    int argc() const { return static_cast<int>(arguments_.size()); }
    char** argv() { return pointers_.data(); }

  private:
    void pointAtArguments() {
        pointers_.clear();
        for (std::string& argument : arguments_) pointers_.push_back(argument.data());
        pointers_.push_back(nullptr);
    }

    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;       // argv form: one per argument, then a null pointer
    unsigned int consoleCodePage_ = 0;  // 0: no console code page was changed
};

}  // namespace leadergen
