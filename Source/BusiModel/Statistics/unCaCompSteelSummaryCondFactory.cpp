#include "BusiModel/Statistics/unCaCompSteelSummaryCondFactory.h"

#include "BusiModel/Statistics/unCaCompSteelSummaryCond.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <algorithm>

TCaCompSteelSummaryCondFactory::TCaCompSteelSummaryCondFactory() { Register(TCaDefaultSteelSumCond::StaticClassInfo()); }

std::string TCaCompSteelSummaryCondFactory::NormalizeName(std::string_view Name) { return kvld::UpperCase(Name); }

const kvld::TClassInfo* TCaCompSteelSummaryCondFactory::GetClass(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FClasses[static_cast<std::size_t>(Index)] : nullptr;
}

namespace {

// The first place whose name is not below Name.
std::vector<const kvld::TClassInfo*>::const_iterator LowerBound(const std::vector<const kvld::TClassInfo*>& Classes,
                                                                const std::string& Name)
{
    return std::lower_bound(Classes.begin(), Classes.end(), Name, [](const kvld::TClassInfo* Class, const std::string& N) {
        return TCaCompSteelSummaryCondFactory::NormalizeName(Class->FName) < N;
    });
}

} // namespace

int TCaCompSteelSummaryCondFactory::IndexOf(std::string_view ClassName) const
{
    const std::string name = NormalizeName(ClassName);
    const auto place = LowerBound(FClasses, name);
    return place != FClasses.end() && NormalizeName((*place)->FName) == name
               ? static_cast<int>(place - FClasses.begin())
               : -1;
}

int TCaCompSteelSummaryCondFactory::Register(const kvld::TClassInfo& Class)
{
    if (IndexOf(Class.FName) >= 0)
        return -1;
    const auto place = LowerBound(FClasses, NormalizeName(Class.FName));
    const int index = static_cast<int>(place - FClasses.begin());
    FClasses.insert(place, &Class);
    return index;
}

void TCaCompSteelSummaryCondFactory::Unregister(const kvld::TClassInfo& Class)
{
    if (const int index = IndexOf(Class.FName); index >= 0)
        FClasses.erase(FClasses.begin() + index);
}

const kvld::TClassInfo* TCaCompSteelSummaryCondFactory::FindClass(std::string_view ClassName) const
{
    return GetClass(IndexOf(ClassName));
}

TCaBaseSteelSumCond* TCaCompSteelSummaryCondFactory::CreateByName(std::string_view ClassName) const
{
    const kvld::TClassInfo* info = FindClass(ClassName);
    TObject* made = info && info->FFactory ? info->FFactory() : nullptr;
    auto* cond = dynamic_cast<TCaBaseSteelSumCond*>(made);
    if (made && !cond)
        delete made;
    return cond;
}

TCaCompSteelSummaryCondFactory& GetCompSteelSummaryCondFactory()
{
    static TCaCompSteelSummaryCondFactory factory;
    return factory;
}
