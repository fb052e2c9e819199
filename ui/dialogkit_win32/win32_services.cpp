#include "dialogkit_win32/win32_services.h"

#include <windows.h>
// The shell and common dialog headers need <windows.h> first.
#include <commdlg.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <vector>

#include "dialogkit_win32/win32_text.h"

namespace dialogkit::win32 {
namespace {

// Room past the request's buffer that the chooser is never told of: Wine's chooser writes a
// whole multi-file answer however small the buffer it was given, and reports success.
constexpr std::size_t kAnswerSlack = 32768;
// A file to write is named by one path, which the system's long paths keep below this.
constexpr std::size_t kSavePathRoom = 32768;

// The NUL-ended parts of the chooser's answer, up to the empty one that ends it.
std::vector<std::wstring_view> answerParts(std::wstring_view answer) {
    std::vector<std::wstring_view> parts;
    for (std::size_t at = 0; at < answer.size() && answer[at] != L'\0';) {
        const std::size_t end = std::min(answer.find(L'\0', at), answer.size());
        parts.push_back(answer.substr(at, end - at));
        at = end + 1;
    }
    return parts;
}

}  // namespace

void MessageBoxPrompter::message(BoxIcon icon, std::u16string_view text) {
    const UINT style = MB_OK | (icon == BoxIcon::Warning ? MB_ICONWARNING : MB_ICONSTOP);
    MessageBoxW(GetActiveWindow(), toWide(text).c_str(), toWide(caption_).c_str(), style);
}

void ShellLinkOpener::open(std::u16string_view target) {
    ShellExecuteW(nullptr, L"open", toWide(target).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

std::wstring nativeFilter(std::u16string_view filter) {
    std::wstring native = toWide(filter);
    std::replace(native.begin(), native.end(), L'|', L'\0');
    // The list ends with an empty string, whether or not the resource filter said so.
    native.append(2, L'\0');
    return native;
}

std::vector<std::u16string> chosenPaths(std::wstring_view answer) {
    const std::vector<std::wstring_view> parts = answerParts(answer);
    std::vector<std::u16string> paths;
    if (parts.size() == 1) {
        paths.push_back(fromWide(parts.front()));
        return paths;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        std::wstring path(parts.front());
        if (!path.empty() && path.back() != L'\\') path += L'\\';
        path += parts[i];
        paths.push_back(fromWide(path));
    }
    return paths;
}

std::size_t answerLength(std::wstring_view answer) {
    const std::vector<std::wstring_view> parts = answerParts(answer);
    std::size_t length = 0;
    for (const std::wstring_view part : parts) length += part.size() + 1;
    // One full path ends with its NUL; a folder and names end with one more.
    return parts.size() > 1 ? length + 1 : length;
}

OpenFilesResult OpenFileNameChooser::openFiles(const OpenFilesRequest& request) {
    const std::wstring filter = nativeFilter(request.filter);
    const std::wstring title = toWide(request.title);
    const std::wstring folder = toWide(request.initialFolder);
    const std::size_t room = std::max<std::size_t>(request.bufferChars, 1);
    std::vector<wchar_t> answer(room + kAnswerSlack, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = answer.data();
    dialog.nMaxFile = static_cast<DWORD>(room);
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    // The chooser leaves the working folder where it was (Leaders.txt and the probe files
    // land there) and adds no shortcut to the user's recent documents.
    dialog.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   OFN_NOCHANGEDIR | OFN_DONTADDTORECENT |
                   (request.multiSelect ? OFN_ALLOWMULTISELECT : 0);
    OpenFilesResult result;
    if (!GetOpenFileNameW(&dialog)) {
        // No error is a cancel; FNERR_BUFFERTOOSMALL and every other error a failure.
        result.outcome = CommDlgExtendedError() == 0 ? OpenFilesResult::Outcome::Cancelled
                                                     : OpenFilesResult::Outcome::Failed;
        return result;
    }
    const std::wstring_view written(answer.data(), answer.size());
    if (answerLength(written) > room) {
        // What the platform reports as FNERR_BUFFERTOOSMALL, whichever chooser answered.
        result.outcome = OpenFilesResult::Outcome::Failed;
        return result;
    }
    result.paths = chosenPaths(written);
    result.outcome = OpenFilesResult::Outcome::Chosen;
    return result;
}

namespace {

// Opens the chooser at the request's folder once its window exists.
int CALLBACK selectInitialFolder(HWND chooser, UINT message, LPARAM, LPARAM folder) {
    if (message == BFFM_INITIALIZED && folder != 0)
        SendMessageW(chooser, BFFM_SETSELECTIONW, TRUE, folder);
    return 0;
}

}  // namespace

std::u16string OpenFileNameChooser::chooseFolder(const ChooseFolderRequest& request) {
    const std::wstring title = toWide(request.title);
    const std::wstring folder = toWide(request.initialFolder);
    BROWSEINFOW browse{};
    browse.hwndOwner = GetActiveWindow();
    browse.lpszTitle = title.empty() ? nullptr : title.c_str();
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_EDITBOX;
    browse.lpfn = selectInitialFolder;
    browse.lParam = folder.empty() ? 0 : reinterpret_cast<LPARAM>(folder.c_str());
    PIDLIST_ABSOLUTE chosen = SHBrowseForFolderW(&browse);
    if (!chosen) return {};
    std::vector<wchar_t> path(MAX_PATH + 1, L'\0');
    const bool named = SHGetPathFromIDListW(chosen, path.data());
    CoTaskMemFree(chosen);
    return named ? fromWide(path.data()) : std::u16string();
}

std::u16string OpenFileNameChooser::saveFile(const SaveFileRequest& request) {
    const std::wstring filter = nativeFilter(request.filter);
    const std::wstring title = toWide(request.title);
    const std::wstring extension = toWide(request.extension);
    std::vector<wchar_t> answer(kSavePathRoom, L'\0');
    const std::wstring suggested = toWide(request.suggestedName);
    std::copy_n(suggested.begin(), std::min(suggested.size(), answer.size() - 1), answer.begin());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = answer.data();
    dialog.nMaxFile = static_cast<DWORD>(answer.size());
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY |
                   OFN_NOCHANGEDIR | OFN_DONTADDTORECENT;
    if (!GetSaveFileNameW(&dialog)) return {};
    return fromWide(answer.data());
}

}  // namespace dialogkit::win32
