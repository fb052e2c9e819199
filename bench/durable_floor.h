#pragma once
// The floor a run that writes a file cannot beat: the same number of bytes, durably, the
// plain way (a temporary file in the same folder, 1 MiB blocks, fdatasync, rename over the
// target), with no work between the writes.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace durable_floor {

constexpr std::size_t kPlainBlock = 1 << 20;

// The seconds writing `bytes` over `target` took; none when a step failed.
inline std::optional<double> durableWriteSeconds(const std::filesystem::path& target,
                                                 std::uintmax_t bytes) {
    const std::filesystem::path temporary = target.parent_path() / ".bench-durable.tmp";
    const std::vector<char> block(kPlainBlock, 'x');
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return std::nullopt;
    bool written = true;
    for (std::uintmax_t left = bytes; left > 0 && written;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uintmax_t>(left, kPlainBlock));
        written = ::write(fd, block.data(), n) == static_cast<ssize_t>(n);
        left -= n;
    }
    written = written && ::fdatasync(fd) == 0;
    written = ::close(fd) == 0 && written;
    written = written && std::rename(temporary.c_str(), target.c_str()) == 0;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (!written) return std::nullopt;
    return elapsed;
}

}  // namespace durable_floor
