#pragma once
// References of an item to other items of its project, kept as ID paths and
// resolved through the project every time they are used, so that a referenced
// item that has been freed is never touched: its path simply no longer resolves.
#include "Platform/Core/kvldPageMemory.h"

#include <cstddef>
#include <string_view>

class TCaBaseItem;
class TObject;

namespace kvld {

class TIDPathRefs {
public:
    // Appends Path unless it is held already (or empty); True when appended.
    bool Add(std::string_view Path);
    // Removes Path; True when it was held.
    bool Remove(std::string_view Path);
    int Count() const { return static_cast<int>(FPaths.size()); }
    std::string_view PathAt(int Index) const;
    // The object the path at Index names in Owner's project; nullptr outside
    // the list, without a project or when the path does not resolve.
    TObject* Resolve(TCaBaseItem& Owner, int Index) const;

private:
    // The position of Path; -1 when it is not held.
    std::ptrdiff_t Find(std::string_view Path) const;

    PageVector<PageString> FPaths;
    // The hash of each path, in the same order: a summary holds thousands of
    // paths, and asking whether one is held compares numbers first.
    PageVector<std::size_t> FHashes;
};

} // namespace kvld
