#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "records/utf.h"
#include "utf8_console.h"
#include "windows_command_line.h"

namespace leadergen {

Utf8Console::Utf8Console(int argc, char** argv) {
    const wchar_t* line = GetCommandLineW();
    if (line && *line) {
        const std::wstring_view wide(line);
        for (const std::u16string& argument :
             splitWindowsCommandLine(std::u16string(wide.begin(), wide.end())))
            arguments_.push_back(leadercore::toUtf8(argument));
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
