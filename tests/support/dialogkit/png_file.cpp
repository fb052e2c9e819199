/*
 * Writes an RGB picture as a PNG file without a compression library, by storing the pixels in
 * uncompressed deflate blocks. The rows are gathered first, wrapped as a zlib stream, and framed
 * in chunks with their lengths and checksums; the whole file is built in memory before it is
 * written. The picture must hold width * height * 3 bytes, because the rows are copied without a
 * check.
 */
#include "png_file.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string_view>

namespace dialogkit::testing {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kBitDepth = 8;
constexpr std::uint8_t kTrueColour = 2;
constexpr std::uint8_t kNoFilter = 0;
constexpr std::size_t kStoredBlockMax = 65535;
constexpr std::uint8_t kZlibHeader[] = {0x78, 0x01};
// The bit-reversed form of the CRC-32 polynomial, which fits the right shifts in crc32.
constexpr std::uint32_t kCrcPolynomial = 0xEDB88320u;
constexpr std::uint32_t kAdlerModulus = 65521u;

using Bytes = std::vector<std::uint8_t>;

// Starting at an offset lets chunk sum the type and data where they already lie in the output,
// leaving out the length before them.
std::uint32_t crc32(const Bytes& bytes, std::size_t from) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? kCrcPolynomial ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = from; i < bytes.size(); ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The reduction at each step keeps both sums below 65521, so each fits its 16-bit half. A single
// byte 97 gives a = 98 and b = 98, hence 0x00620062.
std::uint32_t adler32(const Bytes& bytes) {
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : bytes) {
        a = (a + byte) % kAdlerModulus;
        b = (b + a) % kAdlerModulus;
    }
    return (b << 16) | a;
}

void bigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void chunk(Bytes& out, std::string_view type, const Bytes& data) {
    bigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written: the checksum covers type and data, while the length
    // counts the data alone.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    bigEndian(out, crc32(out, typeAt));
}

Bytes storedZlib(const Bytes& raw) {
    Bytes z(std::begin(kZlibHeader), std::end(kZlibHeader));
    std::size_t at = 0;
    // The body runs once even for empty input, since the stream needs a final block. 70000 bytes
    // become a block of 65535 marked 0 and one of 4465 marked 1.
    do {
        const std::size_t length = std::min(kStoredBlockMax, raw.size() - at);
        const bool last = at + length == raw.size();
        z.push_back(last ? 1 : 0);
        // The length and its complement go low byte first, unlike the numbers written by
        // bigEndian.
        z.push_back(static_cast<std::uint8_t>(length));
        z.push_back(static_cast<std::uint8_t>(length >> 8));
        z.push_back(static_cast<std::uint8_t>(~length));
        z.push_back(static_cast<std::uint8_t>(~length >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < raw.size());
    bigEndian(z, adler32(raw));
    return z;
}

}  // namespace

bool writePng(const RgbPicture& picture, const std::filesystem::path& file) {
    Bytes header;
    bigEndian(header, static_cast<std::uint32_t>(picture.width));
    bigEndian(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {kBitDepth, kTrueColour, 0, 0, 0});
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 3;
    Bytes raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) {
        // Every row starts with its own filter byte, so a picture of 2 by 2 pixels takes 2 * (1 +
        // 6) = 14 bytes.
        raw.push_back(kNoFilter);
        const auto row = picture.rgb.begin() + static_cast<std::ptrdiff_t>(rowBytes * y);
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    Bytes png(kSignature.begin(), kSignature.end());
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", storedZlib(raw));
    chunk(png, "IEND", {});
    // In text mode Windows would turn each byte 0x0A into two, starting with those in the
    // signature.
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(out);
}

}  // namespace dialogkit::testing
