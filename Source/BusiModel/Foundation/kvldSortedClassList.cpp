/*
 * Keeps pointers to class records in a vector ordered by a key made from each name. Lookup,
 * insertion and removal all go through the same lower-bound search, so they agree on what counts
 * as the same name. The list does not own the records, which must outlive their entries.
 */
#include "BusiModel/Foundation/kvldSortedClassList.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

std::string TSortedClassList::KeyOf(std::string_view Name) const
{
    // Upper-cased, "Beam" and "BEAM" share one key and cannot both be listed; ordinal, they are
    // two classes.
    return FOrder == TNameOrder::UpperCased ? UpperCase(Name) : std::string(Name);
}

std::vector<const TClassInfo*>::const_iterator TSortedClassList::LowerBound(const std::string& Key) const
{
    return std::lower_bound(FClasses.begin(), FClasses.end(), Key,
                            [this](const TClassInfo* Class, const std::string& K) { return KeyOf(Class->FName) < K; });
}

const TClassInfo* TSortedClassList::GetClass(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FClasses[static_cast<std::size_t>(Index)] : nullptr;
}

int TSortedClassList::IndexOf(std::string_view Name) const
{
    const std::string key = KeyOf(Name);
    const auto place = LowerBound(key);
    // The search yields the first key not below the wanted one, which may be a different name, so
    // equality is checked too.
    return place != FClasses.end() && KeyOf((*place)->FName) == key ? static_cast<int>(place - FClasses.begin())
                                                                     : -1;
}

int TSortedClassList::Insert(const TClassInfo& Class)
{
    const std::string key = KeyOf(Class.FName);
    const auto place = LowerBound(key);
    if (place != FClasses.end() && KeyOf((*place)->FName) == key)
        return -1;
    const int index = static_cast<int>(place - FClasses.begin());
    // Later entries move up by one, so positions answered earlier may no longer fit.
    FClasses.insert(place, &Class);
    return index;
}

void TSortedClassList::Remove(std::string_view Name)
{
    if (const int index = IndexOf(Name); index >= 0)
        FClasses.erase(FClasses.begin() + index);
}

} // namespace kvld
