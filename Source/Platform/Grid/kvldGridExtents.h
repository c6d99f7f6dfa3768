#pragma once
// A per-column or per-row list of extents (widths, heights, tab-stop flags) that
// exists only once one entry was written; until then every entry reads as the
// default. The count is stored with the entries, as the grid keeps it.
#include <cstdint>
#include <vector>

namespace kvld {

class TGridExtents {
public:
    bool Exists() const { return FExists; }
    int Count() const { return static_cast<int>(FValues.size()); }
    // The stored entry when the list exists and Index lies below Limit, else Default.
    int Get(int Index, int Limit, int Default) const;
    // Creates the list with Count entries of Default on the first write, and grows
    // it to Count when the count grew since. Raises "Grid index out of range" for an
    // index outside [0, Count).
    void Set(int Index, int Value, int Count, int Default);
    // Keeps the existing entries and fills new ones with Default; 0 frees the list.
    // Nothing happens while the list does not exist. Raises "Grid too large for
    // operation" beyond the largest count and "Too many rows or columns deleted"
    // for a negative one.
    void Resize(int NewCount, int Default);
    void Clear();
    // Moves the entry at FromIndex to ToIndex, shifting those between.
    void Move(int FromIndex, int ToIndex);
    // Inserts (Amount > 0) default entries or removes (Amount < 0) entries at Index.
    void Shift(int Index, int Amount, int Default);

private:
    std::vector<std::int32_t> FValues;
    bool FExists = false;
};

inline constexpr int kMaxGridExtents = 0x7FFFFFD;

// The index rule of a moved column or row: FromIndex becomes ToIndex; an index
// between the two (ToIndex included) shifts by one towards FromIndex.
int MovedIndex(int Index, int FromIndex, int ToIndex);

} // namespace kvld
