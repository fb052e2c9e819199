/*
 * Lends aligned rings of chunks and keeps returned ones for reuse, the last returned first.
 */
#include "files/chunk_rings.h"

#include <new>

namespace leadercore {

// Memory from the aligned new[] must be freed with the same alignment.
void RingMemoryFree::operator()(char* memory) const {
    ::operator delete[](memory, std::align_val_t{kRingAlignment});
}

RingMemory newRing() {
    return RingMemory(
        static_cast<char*>(::operator new[](kRingBytes, std::align_val_t{kRingAlignment})));
}

RingMemory ChunkRings::take() {
    {
        const std::lock_guard lock(mutex_);
        if (!free_.empty()) {
            RingMemory ring = std::move(free_.back());
            free_.pop_back();
            return ring;
        }
    }
    // Allocated with the lock released, so other threads need not wait for it.
    return newRing();
}

void ChunkRings::giveBack(RingMemory ring) {
    const std::lock_guard lock(mutex_);
    if (ring && free_.size() < kept_) free_.push_back(std::move(ring));
}

}  // namespace leadercore
