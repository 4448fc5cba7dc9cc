#pragma once

#include <algorithm>
#include <array>
#include <functional>

/// Combines the last `length` values of a signal that is never negative. [audio thread]
///
/// The signal is cut into segments as long as the window, so every window is a tail of the
/// previous segment plus the head of the current one. The head is a running result; the tails are
/// all worked out in one pass when a segment is complete. That is three operations per value,
/// whatever the length and the signal. And as nothing is ever subtracted, a value that has left
/// the window leaves no rounding residue behind.
template <class Combine, int Capacity>
class SlidingWindow {
public:
    /// Starts afresh, as if only `value` had been pushed so far.
    void reset(int newLength, double value = 0) {
        length = newLength;
        std::fill_n(slots.begin(), length, value);
        slots[length] = 0;
        closeSegment();
    }

    /// Takes the next value and answers the result over the window that ends with it.
    double push(double value) {
        slots[position] = value;
        head = combine(head, value);
        const double result = combine(head, slots[++position]);
        if (position == length)
            closeSegment();
        return result;
    }

private:
    void closeSegment() {
        double tail = 0;
        for (int i = length - 1; i > 0; --i)
            slots[i] = tail = combine(tail, slots[i]);
        head = 0;
        position = 0;
    }

    static constexpr Combine combine{};

    /// Before `position` the current segment's values, from there on the previous one's tails.
    std::array<double, Capacity + 1> slots{};
    double head = 0;
    int position = 0;
    int length = 1;
};

struct Larger {
    double operator()(double a, double b) const { return std::max(a, b); }
};

template <int Capacity>
using WindowMaximum = SlidingWindow<Larger, Capacity>;

template <int Capacity>
using WindowSum = SlidingWindow<std::plus<>, Capacity>;
