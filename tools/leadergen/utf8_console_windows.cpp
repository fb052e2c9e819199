#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include <cstdio>
#include <string>

#include "utf.h"
#include "utf8_console.h"

namespace leadergen {

Utf8Console::Utf8Console(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide) {
        for (int i = 0; i < count; ++i) {
            const std::wstring_view argument(wide[i]);
            arguments_.push_back(
                leadercore::toUtf8(std::u16string(argument.begin(), argument.end())));
        }
        LocalFree(wide);
    } else {
        // Without the wide command line the runtime's own arguments are the best there is.
        arguments_.assign(argv, argv + argc);
    }
    pointAtArguments();

    // Text mode would turn the preview's "\r\n" into "\r\r\n".
    _setmode(_fileno(stdout), _O_BINARY);
    // A console shows the UTF-8 bytes as text only in its UTF-8 code page.
    const UINT current = GetConsoleOutputCP();
    if (current != 0 && current != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
        consoleCodePage_ = current;
}

Utf8Console::~Utf8Console() {
    std::fflush(stdout);
    std::fflush(stderr);
    if (consoleCodePage_ != 0) SetConsoleOutputCP(consoleCodePage_);
}

}  // namespace leadergen
