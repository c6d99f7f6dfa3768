#pragma once
// Class records kept sorted by class name and found by halving, for the
// registries that look classes up by the name a file or an operation gives.
// A list compares the names either ordinal with case, or upper-cased (ASCII).
#include "Platform/Core/kvldClassInfo.h"

#include <string>
#include <string_view>
#include <vector>

namespace kvld {

class TSortedClassList {
public:
    enum class TNameOrder { Ordinal, UpperCased };

    explicit TSortedClassList(TNameOrder Order) : FOrder(Order) {}

    int GetCount() const { return static_cast<int>(FClasses.size()); }
    // nullptr for an index below 0 or not below the count.
    const TClassInfo* GetClass(int Index) const;
    // The position of the class of that name; -1 when absent.
    int IndexOf(std::string_view Name) const;
    const TClassInfo* Find(std::string_view Name) const { return GetClass(IndexOf(Name)); }
    // Inserts the class in its sorted place and answers it; -1, and nothing
    // inserted, when a class of that name is there.
    int Insert(const TClassInfo& Class);
    // Removes the class of that name, when present.
    void Remove(std::string_view Name);

private:
    std::string KeyOf(std::string_view Name) const;
    // The first place whose key is not below Key.
    std::vector<const TClassInfo*>::const_iterator LowerBound(const std::string& Key) const;

    TNameOrder FOrder;
    std::vector<const TClassInfo*> FClasses;
};

} // namespace kvld
