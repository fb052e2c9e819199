#pragma once
// Bytes made in place where they are to go (the memory a file is written from), instead of
// made elsewhere and copied there: a run's entries are tens of megabytes.
#include <cstddef>
#include <span>

namespace leadercore {

class ByteOutlet {
  public:
    virtual ~ByteOutlet() = default;
    // Room for at least `size` bytes, for the bytes after those placed so far; all of it is
    // to be filled from the start, and placed() then says how far.
    virtual std::span<char> room(std::size_t size) = 0;
    // The bytes of the last room, up to `end`, are placed. False when they could not be (a
    // failed write, whose reason the owner keeps); later rooms then lead nowhere.
    virtual bool placed(const char* end) = 0;
};

}  // namespace leadercore
