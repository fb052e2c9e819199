#pragma once
// The bytes of a block of entries. Writers ask for room and then say how far they wrote,
// so nothing is cleared before it is written: a run appends hundreds of thousands of
// entries, and zeroing the room of each would cost more than writing it. The bytes may
// also go straight to an outlet (the file's memory) as they are made, with no buffer of
// their own.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "byte_outlet.h"

namespace leadercore {

class EntryBytes {
  public:
    // Bytes that go to `outlet` instead: each room is asked of it, and what was written is
    // handed back to it when the next room does not fit, and by drain().
    void sendTo(ByteOutlet* outlet) { outlet_ = outlet; }
    // Hands what was written to the outlet; the bytes held are then none. False when the
    // outlet could not place them. Without an outlet nothing changes.
    bool drain() {
        if (!outlet_ || !data_) return true;
        const bool placed = outlet_->placed(data_ + size_);
        data_ = nullptr;
        size_ = capacity_ = 0;
        return placed;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return data_; }
    std::string_view view() const { return {data_, size_}; }
    operator std::string_view() const { return view(); }

    void clear() { size_ = 0; }
    EntryBytes& operator=(std::string_view bytes) {
        clear();
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        size_ = bytes.size();
        return *this;
    }

    // Room for `bytes` more bytes after the end, valid until the next call; what is in it
    // is undefined until written.
    char* room(std::size_t bytes) {
        if (capacity_ - size_ < bytes) grow(bytes);
        return data_ + size_;
    }
    // The bytes up to `end`, inside the last room, are written.
    void wroteTo(const char* end) { size_ = static_cast<std::size_t>(end - data_); }

    friend bool operator==(const EntryBytes& bytes, std::string_view other) {
        return bytes.view() == other;
    }

  private:
    void grow(std::size_t bytes) {
        if (outlet_) {
            // A failure is kept by the outlet's owner, who reports it after the block.
            drain();
            const std::span<char> room = outlet_->room(bytes);
            data_ = room.data();
            capacity_ = room.size();
            return;
        }
        const std::size_t capacity = std::max(2 * capacity_, size_ + bytes);
        std::unique_ptr<char[]> data(new char[capacity]);
        if (size_ > 0) std::memcpy(data.get(), data_, size_);
        owned_ = std::move(data);
        data_ = owned_.get();
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> owned_;
    char* data_ = nullptr;  // owned_, or the outlet's room
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    ByteOutlet* outlet_ = nullptr;
};

}  // namespace leadercore
