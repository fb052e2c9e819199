#pragma once
// What the files of one batch (a plan's countries, a few written at once and the rest one
// after another) share, so that each file costs little more than its bytes: the rings its
// chunks are written from, and one reading of each folder for what killed runs left there.
#include <cstddef>

#include "files/chunk_rings.h"
#include "files/leftover_sweep.h"

namespace leadercore {

struct FileBatch {
    explicit FileBatch(std::size_t filesAtOnce) : rings(filesAtOnce) {}

    ChunkRings rings;
    LeftoverSweep sweep;
};

}  // namespace leadercore
