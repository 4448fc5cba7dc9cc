// Access to records that several threads use at once.
//
// The bank must stay plain bytes, because the host reads it in place, so each field is reached
// atomically instead. A field is never torn; a copy taken during a change may mix old and new
// fields. [any thread, lock-free]
#pragma once

#include "effect/records.h"

#include <atomic>
#include <type_traits>

namespace shared {

template <class Field>
void copy(const Field& from, Field& to) requires std::is_arithmetic_v<Field> {
    std::atomic_ref(to).store(std::atomic_ref(const_cast<Field&>(from)).load());
}

void copy(const ProgramRecord& from, ProgramRecord& to);
void copy(const BankRecord& from, BankRecord& to);

template <class Element, std::size_t Size>
void copy(const std::array<Element, Size>& from, std::array<Element, Size>& to) {
    for (std::size_t i = 0; i < Size; ++i)
        copy(from[i], to[i]);
}

template <class Data>
Data load(const Data& place) {
    Data result{};
    copy(place, result);
    return result;
}

template <class Data>
void store(Data& place, const Data& data) {
    copy(data, place);
}

} // namespace shared
