#pragma once
// The memory a ChunkWriter fills and writes from: one ring of chunks per file. A ring is a
// few MiB whose pages the system maps on first touch, so a fresh one per file costs about
// as much as a good share of the bytes made into it. A batch of files (a plan's countries)
// lends its writers rings from here and takes them back, already mapped, for the next file.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

namespace leadercore {

// A ring's chunks: one being filled, the others written or waiting.
inline constexpr std::size_t kRingChunkSize = 1 << 19;
inline constexpr std::size_t kRingChunks = 4;
inline constexpr std::size_t kRingBytes = kRingChunks * kRingChunkSize;
// The ring's address, and with it every chunk's; a multiple of every common device sector,
// so that chunks may go straight to the device.
inline constexpr std::size_t kRingAlignment = 4096;

struct RingMemoryFree {
    void operator()(char* memory) const;
};
using RingMemory = std::unique_ptr<char, RingMemoryFree>;

// A ring of kRingBytes, not yet touched.
RingMemory newRing();

class ChunkRings {
  public:
    // Keeps up to `kept` rings between files: as many as the batch writes at once.
    explicit ChunkRings(std::size_t kept) : kept_(kept) {}

    // A ring given back before, or a new one. Any thread.
    RingMemory take();
    // Keeps `ring` for the next take(), or frees it when `kept` are kept already. No write
    // may read it any more. Any thread.
    void giveBack(RingMemory ring);

  private:
    std::size_t kept_;
    std::mutex mutex_;
    std::vector<RingMemory> free_;
};

}  // namespace leadercore
