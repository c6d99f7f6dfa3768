#pragma once
// A pointer that a model object caches while it is only read (the root found by
// GetRoot and the like). Reading must not write the object: in the undo pages a
// write costs a page copy inside a transaction and changes the page between
// transactions. So the member holds no bytes of its own; its value lives in a
// table outside the pages, keyed by the member's address. The table forgets an
// entry when the member is destroyed and everything when the undo store writes
// pages back (objects may then have appeared or vanished without their
// constructors or destructors). A forgotten or displaced entry reads as nullptr:
// the owner computes the value again.
#include <cstddef>
#include <cstdint>

namespace kvld {

class TReadCacheTable {
public:
    const void* Find(const void* Key) const noexcept
    {
        const auto& slot = FSlots[IndexOf(Key)];
        return slot.FKey == Key ? slot.FValue : nullptr;
    }
    void Store(const void* Key, const void* Value) noexcept
    {
        auto& slot = FSlots[IndexOf(Key)];
        if (Value) {
            slot = {Key, Value};
        } else if (slot.FKey == Key) {
            slot = {};
        }
    }
    void Clear() noexcept
    {
        for (auto& slot : FSlots)
            slot = {};
    }

private:
    static constexpr std::size_t kSlots = 4096;
    static std::size_t IndexOf(const void* Key) noexcept
    {
        const auto a = reinterpret_cast<std::uintptr_t>(Key);
        return static_cast<std::size_t>((a >> 3) * 0x9E3779B97F4A7C15ull >> 52) & (kSlots - 1);
    }
    struct TSlot {
        const void* FKey = nullptr;
        const void* FValue = nullptr;
    };
    TSlot FSlots[kSlots];
};

// The store's table (one per process, beside the undo store).
TReadCacheTable& ReadCacheTable() noexcept;

template <class T> class TReadCache {
public:
    TReadCache() noexcept = default;
    // A copy of an object starts with nothing cached.
    TReadCache(const TReadCache&) noexcept {}
    TReadCache& operator=(const TReadCache&) noexcept
    {
        *this = nullptr;
        return *this;
    }
    ~TReadCache() { ReadCacheTable().Store(this, nullptr); }

    TReadCache& operator=(T* Value) noexcept
    {
        ReadCacheTable().Store(this, Value);
        return *this;
    }
    T* Get() const noexcept { return static_cast<T*>(const_cast<void*>(ReadCacheTable().Find(this))); }
    operator T*() const noexcept { return Get(); }

private:
    // Keeps the member's address its own (an empty member could share it).
    char FKey = 0;
};

} // namespace kvld
