#pragma once
// The bytes of a block of entries. Writers ask for room and then say how far they wrote,
// so nothing is cleared before it is written: a run appends hundreds of thousands of
// entries, and zeroing the room of each would cost more than writing it.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace leadercore {

class EntryBytes {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const char* data() const { return data_.get(); }
    std::string_view view() const { return {data_.get(), size_}; }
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
        return data_.get() + size_;
    }
    // The bytes up to `end`, inside the last room, are written.
    void wroteTo(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

    friend bool operator==(const EntryBytes& bytes, std::string_view other) {
        return bytes.view() == other;
    }

  private:
    void grow(std::size_t bytes) {
        const std::size_t capacity = std::max(2 * capacity_, size_ + bytes);
        std::unique_ptr<char[]> data(new char[capacity]);
        if (size_ > 0) std::memcpy(data.get(), data_.get(), size_);
        data_ = std::move(data);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace leadercore
