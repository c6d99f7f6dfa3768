#pragma once
// dynamic_cast with its answers remembered. The model's classes live in
// several shared libraries, so a cast walks the class's bases comparing type
// names as text: a cast across the interfaces of a deep class costs a hundred
// nanoseconds and more, and the quantity reads make dozens per value.
//
// A cast's answer depends only on the source subobject's virtual table (it
// gives the most-derived class, where the subobject sits in it, and the layout
// of a base under construction) and on the two static types. So each thread
// keeps a small table per pair of types from that table's address to the
// distance between the source and the answer, and repeats answer exactly as
// dynamic_cast would. Itanium C++ ABI (the virtual table pointer is the first
// word of a polymorphic subobject).
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace kvld {

namespace detail {

struct TCastSlot {
    const void* FTable = nullptr;
    std::ptrdiff_t FDelta = 0;
    bool FFound = false;
};

// Two ways of 64 sets: the classes a hot loop alternates between rarely
// share a set, and two that do still both stay.
inline constexpr std::size_t kCastSetBits = 6;

template <class T, class S> TCastSlot* CastSet(const void* Table) noexcept
{
    thread_local TCastSlot table[2 << kCastSetBits];
    const auto key = reinterpret_cast<std::uintptr_t>(Table) >> 3;
    return &table[2 * static_cast<std::size_t>(key * 0x9E3779B97F4A7C15ull >> (64 - kCastSetBits))];
}

} // namespace detail

template <class T, class S> T* FastCast(S* Object) noexcept
{
    static_assert(std::is_polymorphic_v<S> && std::is_class_v<T>);
    static_assert(std::is_const_v<T> || !std::is_const_v<S>, "the cast keeps the source's constness");
    if (!Object)
        return nullptr;
    using TByte = std::conditional_t<std::is_const_v<S>, const std::byte, std::byte>;
    auto* source = reinterpret_cast<TByte*>(Object);
    const void* table = *reinterpret_cast<const void* const*>(source);
    detail::TCastSlot* set = detail::CastSet<std::remove_cv_t<T>, std::remove_cv_t<S>>(table);
    for (int way = 0; way < 2; ++way)
        if (set[way].FTable == table)
            return set[way].FFound ? reinterpret_cast<T*>(source + set[way].FDelta) : nullptr;
    T* answer = dynamic_cast<T*>(Object);
    const std::ptrdiff_t delta = answer ? reinterpret_cast<const std::byte*>(answer) - source : 0;
    // The newer answer takes the first way, the one it pushes out the second.
    set[1] = set[0];
    set[0] = {table, delta, answer != nullptr};
    return answer;
}

} // namespace kvld
