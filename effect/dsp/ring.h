#pragma once

#include "effect/dsp/chunk.h"

#include <algorithm>
#include <array>
#include <bit>

/// The most recent `Capacity` values of a signal: a delay line. [audio thread]
template <int Capacity>
class Ring {
    static_assert(std::has_single_bit(unsigned{Capacity}), "positions wrap by masking");

public:
    void reset() { values.fill(0); }

    /// The value written `age` values ago; 0 is the newest.
    double back(int age) const { return values[wrap(writeIndex - 1 - age)]; }

    /// Stores a chunk, and replaces each of its values with the one `samples` before it.
    /// `frames` + `samples` must not exceed the capacity.
    void delay(Chunk& chunk, int frames, int samples) {
        const int written = std::min(frames, Capacity - writeIndex);
        std::copy_n(chunk.data(), written, &values[writeIndex]);
        std::copy_n(chunk.data() + written, frames - written, values.data());

        const int readIndex = wrap(writeIndex - samples);
        const int read = std::min(frames, Capacity - readIndex);
        std::copy_n(&values[readIndex], read, chunk.data());
        std::copy_n(values.data(), frames - read, chunk.data() + read);

        writeIndex = wrap(writeIndex + frames);
    }

private:
    static int wrap(int index) { return index & (Capacity - 1); }

    std::array<double, Capacity> values{};
    int writeIndex = 0;
};
