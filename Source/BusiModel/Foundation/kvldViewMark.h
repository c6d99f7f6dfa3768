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

namespace kvld {

// Drops every entry, for the undo store after it wrote pages back.
void ForgetViewMarks() noexcept;

namespace detail {
bool FindViewValue(const void* Key, std::int32_t& Value) noexcept;
// Storing may allocate an entry (outside the pages); erasing never throws.
void StoreViewValue(const void* Key, std::int32_t Value);
void EraseViewValue(const void* Key) noexcept;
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

} // namespace kvld
