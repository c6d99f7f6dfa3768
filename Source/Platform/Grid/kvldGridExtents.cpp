/*
 * Stores one integer per column or row, but only from the first Set on; until then Get answers the
 * caller's default and Move and Shift do nothing. FExists is true exactly while FValues has
 * entries, which is why Resize and Shift end in Clear when nothing is left. Range errors are
 * raised before the stored entries are changed by Move, Shift or Resize.
 */
#include "Platform/Grid/kvldGridExtents.h"

#include "Platform/Grid/kvldGridErrors.h"

#include <algorithm>

namespace kvld {

int TGridExtents::Get(int Index, int Limit, int Default) const
{
    // Limit can be lower than the stored count; entries from Limit on then read as Default.
    if (FExists && Index >= 0 && Index < Limit && Index < Count())
        return FValues[static_cast<std::size_t>(Index)];
    return Default;
}

void TGridExtents::Set(int Index, int Value, int Count, int Default)
{
    if (!FExists) {
        if (Count > kMaxGridExtents)
            InvalidGridOp(kGridTooLarge);
        FExists = Count > 0;
        FValues.assign(static_cast<std::size_t>(std::max(Count, 0)), Default);
    } else if (Index >= this->Count() && Index < Count) {
        // The count grew without a resize (a grid whose rows come from elsewhere):
        // the list grows with it instead of being written past its end.
        Resize(Count, Default);
    }
    if (Index < 0 || Index >= this->Count())
        InvalidGridOp(kGridIndexOutOfRange);
    FValues[static_cast<std::size_t>(Index)] = Value;
}

void TGridExtents::Resize(int NewCount, int Default)
{
    // Both count checks come before the FExists test, so a bad count raises even when there is no
    // list.
    if (NewCount < 0)
        InvalidGridOp(kTooManyDeleted);
    if (NewCount > kMaxGridExtents)
        InvalidGridOp(kGridTooLarge);
    if (!FExists)
        return;
    if (NewCount == 0) {
        Clear();
        return;
    }
    FValues.resize(static_cast<std::size_t>(NewCount), Default);
}

void TGridExtents::Clear()
{
    FValues.clear();
    // clear() alone keeps the capacity, so the memory is given back separately.
    FValues.shrink_to_fit();
    FExists = false;
}

void TGridExtents::Move(int FromIndex, int ToIndex)
{
    if (!FExists)
        return;
    if (FromIndex < 0 || FromIndex >= Count() || ToIndex < 0 || ToIndex >= Count())
        InvalidGridOp(kGridIndexOutOfRange);
    // Rotating by one moves the entry and keeps the order of the rest: in a b c d, 1 to 3 gives a
    // c d b and 3 to 1 gives a d b c.
    const auto from = FValues.begin() + FromIndex;
    const auto to = FValues.begin() + ToIndex;
    if (FromIndex < ToIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void TGridExtents::Shift(int Index, int Amount, int Default)
{
    if (!FExists || Amount == 0)
        return;
    const int newCount = Count() + Amount;
    if (newCount < 0)
        InvalidGridOp(kTooManyDeleted);
    if (newCount > kMaxGridExtents)
        InvalidGridOp(kGridTooLarge);
    // Index may equal Count(), which appends when inserting.
    if (Index < 0 || Index > Count())
        InvalidGridOp(kGridIndexOutOfRange);
    if (Amount > 0)
        FValues.insert(FValues.begin() + Index, static_cast<std::size_t>(Amount), Default);
    else {
        // Amount is negative here, so Index - Amount is the end of the removed range: Index 3 with
        // Amount -2 removes entries 3 and 4 and needs a count of at least 5.
        if (Index - Amount > Count())
            InvalidGridOp(kGridIndexOutOfRange);
        FValues.erase(FValues.begin() + Index, FValues.begin() + Index - Amount);
    }
    if (FValues.empty())
        Clear();
}

// Follows the same rotation as TGridExtents::Move, for indexes kept elsewhere: moving 1 to 3 turns
// 2 into 1 and 3 into 2.
int MovedIndex(int Index, int FromIndex, int ToIndex)
{
    if (Index == FromIndex)
        return ToIndex;
    if (FromIndex < ToIndex && Index > FromIndex && Index <= ToIndex)
        return Index - 1;
    if (ToIndex < FromIndex && Index >= ToIndex && Index < FromIndex)
        return Index + 1;
    return Index;
}

} // namespace kvld
