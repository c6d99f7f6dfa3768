#pragma once
// State that the view puts on a model object: picked, hit by the last hit test
// and at which edge. It is no part of the model: picking and hit-testing happen
// between the commands' transactions, where a write into the undo pages would
// change a page that no transaction recorded. So such a member holds no bytes
// of its own; its value lives in a table outside the pages, keyed by the
// member's address, and a member at its unset value has no entry. Undo never
// records it: the undo store forgets every entry when it writes pages back
// (objects may then have appeared or vanished without their constructors or
// destructors), and a member made at an address drops what an object that
// vanished there left.
#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {

// Drops every entry, for the undo store after it wrote pages back.
void ForgetViewMarks() noexcept;

namespace detail {
bool FindViewValue(const void* Key, std::int32_t& Value) noexcept;
// Storing may allocate an entry (outside the pages); erasing never throws.
void StoreViewValue(const void* Key, std::int32_t Value);
void EraseViewValue(const void* Key) noexcept;
void* FindViewPointer(const void* Key) noexcept;
void StoreViewPointer(const void* Key, void* Value);
void EraseViewPointer(const void* Key) noexcept;
const std::string* FindViewText(const void* Key) noexcept;
void StoreViewText(const void* Key, std::string_view Value);
void EraseViewText(const void* Key) noexcept;
} // namespace detail

// A view-only number of a model object that reads Unset until it is set.
template <class T, std::int32_t Unset> class TViewValue {
public:
    TViewValue() noexcept { detail::EraseViewValue(this); }
    // A copy of an object shows what the object shows.
    TViewValue(const TViewValue& Other) : TViewValue() { Set(Other.Get()); }
    TViewValue& operator=(const TViewValue& Other)
    {
        Set(Other.Get());
        return *this;
    }
    ~TViewValue() { detail::EraseViewValue(this); }

    T Get() const noexcept
    {
        std::int32_t value = Unset;
        detail::FindViewValue(this, value);
        return static_cast<T>(value);
    }
    void Set(T Value)
    {
        if (const auto number = static_cast<std::int32_t>(Value); number == Unset)
            detail::EraseViewValue(this);
        else
            detail::StoreViewValue(this, number);
    }
    operator T() const noexcept { return Get(); }
    TViewValue& operator=(T Value)
    {
        Set(Value);
        return *this;
    }

private:
    // Keeps the member's address its own (an empty member could share it).
    char FKey = 0;
};

// Marked (picked, hit) or not.
using TViewMark = TViewValue<bool, 0>;
// An index into the object's parts, -1 for none.
using TViewIndex = TViewValue<std::int32_t, -1>;

// The object the view works on (the current shape, the current placed
// component): view state like a mark, set between the commands' transactions,
// and forgotten like the marks whenever pages are written back, since the
// object may have vanished there without its destructor. A copy points at
// nothing: the copy's own objects are others.
template <class T> class TViewPointer {
public:
    TViewPointer() noexcept { detail::EraseViewPointer(this); }
    TViewPointer(const TViewPointer&) noexcept : TViewPointer() {}
    TViewPointer& operator=(const TViewPointer&) noexcept
    {
        detail::EraseViewPointer(this);
        return *this;
    }
    ~TViewPointer() { detail::EraseViewPointer(this); }

    T* Get() const noexcept { return static_cast<T*>(detail::FindViewPointer(this)); }
    operator T*() const noexcept { return Get(); }
    T* operator->() const noexcept { return Get(); }
    TViewPointer& operator=(T* Value)
    {
        if (Value)
            detail::StoreViewPointer(this, const_cast<void*>(static_cast<const void*>(Value)));
        else
            detail::EraseViewPointer(this);
        return *this;
    }

private:
    char FKey = 0;
};

// A view-only text that names an object (the ID of the current definition).
// Unlike the marks it outlives undo, redo and rollback: it is only compared
// with the objects' own IDs, so a name whose object vanished finds nothing.
// A copy names nothing.
class TViewText {
public:
    TViewText() noexcept { detail::EraseViewText(this); }
    TViewText(const TViewText&) noexcept : TViewText() {}
    TViewText& operator=(const TViewText&) noexcept
    {
        detail::EraseViewText(this);
        return *this;
    }
    ~TViewText() { detail::EraseViewText(this); }

    std::string_view view() const noexcept
    {
        const std::string* text = detail::FindViewText(this);
        return text ? std::string_view(*text) : std::string_view();
    }
    std::string str() const { return std::string(view()); }
    bool empty() const noexcept { return view().empty(); }
    TViewText& operator=(std::string_view Value)
    {
        if (Value.empty())
            detail::EraseViewText(this);
        else
            detail::StoreViewText(this, Value);
        return *this;
    }

private:
    // Gives the text its own address, the key of its value outside the pages.
    [[maybe_unused]] char FKey = 0;
};

} // namespace kvld
