#pragma once
// References of an item to other items of its project, kept as ID paths and
// resolved through the project every time they are used, so that a referenced
// item that has been freed is never touched: its path simply no longer resolves.
#include "Platform/Core/kvldPageMemory.h"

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
    PageVector<PageString> FPaths;
};

} // namespace kvld
