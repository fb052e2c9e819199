#pragma once
// Writes 24-bit RGB pictures as PNG files, with no library: the rows go into zlib's stored
// blocks, which every PNG reader accepts. For the window pictures of the render programs.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace dialogkit::testing {

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // top row first, three bytes a pixel
};

bool writePng(const RgbPicture& picture, const std::filesystem::path& file);

}  // namespace dialogkit::testing
