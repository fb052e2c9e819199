/*
 * Copies pixels from the screen, not from the window itself, so anything lying over the window is
 * copied too. The entry points differ in their preparation: shownPicture raises the top-level
 * window and forces a repaint, pictureAsLeft only drains the queue, and saveWindowPicture goes
 * through shownPicture. The window's screen rectangle is read last, after queued messages have had
 * their chance to move it.
 */
#include "win32_picture.h"

#include <cstdio>

#include "win32_input.h"

namespace dialogkit::testing {
namespace {

constexpr WORD kBitsPerPixel = 32;

RgbPicture screenArea(const RECT& area) {
    RgbPicture picture{area.right - area.left, area.bottom - area.top, {}};
    const HDC screen = GetDC(nullptr);
    const HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = picture.width;
    info.bmiHeader.biHeight = -picture.height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = kBitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width, picture.height, screen, area.left, area.top, SRCCOPY);
    // GDI may batch the blit; it must be finished before the bitmap's memory is read directly.
    GdiFlush();
    const auto* bgrx = static_cast<const std::uint8_t*>(bits);
    const std::size_t pixels = static_cast<std::size_t>(picture.width) * picture.height;
    picture.rgb.reserve(pixels * 3);
    // At 32 bits a pixel the rows have no padding, so one index runs through them all. Bytes lie
    // blue, green, red, unused: pixel 1 starts at byte 4 and its red is byte 6.
    for (std::size_t i = 0; i < pixels; ++i) {
        picture.rgb.push_back(bgrx[i * 4 + 2]);
        picture.rgb.push_back(bgrx[i * 4 + 1]);
        picture.rgb.push_back(bgrx[i * 4]);
    }
    // A bitmap still selected into a device context cannot be deleted.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return picture;
}

}  // namespace

RgbPicture shownPicture(HWND window) {
    // A control is brought up with its dialog.
    SetWindowPos(GetAncestor(window, GA_ROOT), HWND_TOP, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW);
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    settle();
    GdiFlush();
    RECT area{};
    GetWindowRect(window, &area);
    return screenArea(area);
}

RgbPicture pictureAsLeft(HWND window) {
    settle();
    GdiFlush();
    RECT area{};
    GetWindowRect(window, &area);
    return screenArea(area);
}

bool saveWindowPicture(HWND window, const std::filesystem::path& file) {
    // Without SWP_NOMOVE this also moves the window to 0,0, keeping its size.
    SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    const RgbPicture picture = shownPicture(window);
    if (!writePng(picture, file)) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        return false;
    }
    std::printf("%s (%dx%d)\n", file.string().c_str(), picture.width, picture.height);
    return true;
}

}  // namespace dialogkit::testing
