#include "BusiModel/SteelShapes/kvldUpperClassRegistry.h"

#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

namespace kvld {

namespace {

using TEntry = std::pair<std::string, const TClassInfo*>;

bool NameBefore(const TEntry& Entry, const std::string& Name) { return Entry.first < Name; }

} // namespace

std::string TUpperClassRegistry::NormalizeName(std::string_view Name) { return UpperCase(Name); }

int TUpperClassRegistry::IndexOfName(std::string_view Name) const
{
    const std::string name = NormalizeName(Name);
    const auto at = std::lower_bound(FClasses.begin(), FClasses.end(), name, NameBefore);
    return at != FClasses.end() && at->first == name ? static_cast<int>(at - FClasses.begin()) : -1;
}

const TClassInfo* TUpperClassRegistry::GetClass(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FClasses[static_cast<std::size_t>(Index)].second : nullptr;
}

int TUpperClassRegistry::RegisterClass(const TClassInfo& Class)
{
    std::string name = NormalizeName(Class.FName);
    const auto at = std::lower_bound(FClasses.begin(), FClasses.end(), name, NameBefore);
    if (at != FClasses.end() && at->first == name)
        return -1;
    // The position before inserting: the insertion may move the list, and the
    // operands of a difference may be taken in either order.
    const auto index = at - FClasses.begin();
    FClasses.insert(at, {std::move(name), &Class});
    return static_cast<int>(index);
}

void TUpperClassRegistry::UnregisterClass(const TClassInfo& Class)
{
    if (const int at = IndexOfName(Class.FName); at >= 0)
        FClasses.erase(FClasses.begin() + at);
}

TObject* TUpperClassRegistry::CreateObject(std::string_view Name) const
{
    const TClassInfo* info = FindClass(Name);
    return info && info->FFactory ? info->FFactory() : nullptr;
}

} // namespace kvld
