#pragma once

#include <array>

/// The limiter works through a block in chunks of at most this many frames, one step at a time
/// over the whole chunk. That keeps its scratch memory on the stack and its loops vectorisable.
inline constexpr int kChunkFrames = 128;

/// One value per frame. Vector code rounds the frame count up to whole vectors, so the entries
/// past the count must hold something harmless.
using Chunk = std::array<double, kChunkFrames>;

struct StereoChunk {
    Chunk left;
    Chunk right;
};
