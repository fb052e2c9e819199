#pragma once
// Converts one UTF-16 unit to a code page: glibc iconv here, WideCharToMultiByte on Windows.
#include "code_pages/code_page.h"

namespace leadercore::platform {

class CharConverter {
  public:
    static constexpr int kMaxBytes = 8;
    explicit CharConverter(CodePage page);
    ~CharConverter();
    CharConverter(const CharConverter&) = delete;
    CharConverter& operator=(const CharConverter&) = delete;

    // Number of bytes written, or 0 when the code page cannot hold `c` (never a
    // substitute character: a silent "?" would corrupt a name).
    int convert(char16_t c, unsigned char* out);

  private:
    CodePage page_;
    void* handle_ = nullptr;
};

}  // namespace leadercore::platform
