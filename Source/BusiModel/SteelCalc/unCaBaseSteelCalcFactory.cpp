#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "Platform/Core/kvldErrors.h"

bool TCaBaseSteelCalcFactory::Search(std::string_view Name, int& Index) const
{
    int low = 0;
    int high = GetCount() - 1;
    Index = -1;
    while (low <= high) {
        Index = (low + high) / 2;
        const int order = Name.compare(FClasses[static_cast<std::size_t>(Index)]->FName);
        if (order == 0)
            return true;
        if (order > 0)
            low = Index + 1;
        else
            high = Index - 1;
    }
    return false;
}

int TCaBaseSteelCalcFactory::IndexOfClass(std::string_view Name) const
{
    int index = -1;
    return Search(Name, index) ? index : -1;
}

const kvld::TClassInfo* TCaBaseSteelCalcFactory::GetClass(int Index) const
{
    return Index >= 0 && Index < GetCount() ? FClasses[static_cast<std::size_t>(Index)] : nullptr;
}

int TCaBaseSteelCalcFactory::RegisterClass(const kvld::TClassInfo& CalcClass)
{
    kvld::Assert(CalcClass.InheritsFrom(TCaBaseSteelCalc::StaticClassInfo()) && CalcClass.FFactory,
           "钢筋计算器工厂登记的类必须是TCaBaseSteelCalc!");
    const std::string_view name = CalcClass.FName;
    int index = -1;
    if (Search(name, index))
        return -1;
    // The last middle looked at is a neighbour of the place: before it when
    // the new name is smaller, else after it.
    if (index < 0)
        index = 0;
    else if (name.compare(FClasses[static_cast<std::size_t>(index)]->FName) > 0)
        ++index;
    FClasses.insert(FClasses.begin() + index, &CalcClass);
    return index;
}

void TCaBaseSteelCalcFactory::UnregisterClass(const kvld::TClassInfo& CalcClass)
{
    if (const int index = IndexOfClass(CalcClass.FName); index >= 0)
        FClasses.erase(FClasses.begin() + index);
}

const kvld::TClassInfo* TCaBaseSteelCalcFactory::FindClass(std::string_view Name) const
{
    return GetClass(IndexOfClass(Name));
}

std::unique_ptr<TCaBaseSteelCalc> TCaBaseSteelCalcFactory::CreateByName(std::string_view Name) const
{
    const kvld::TClassInfo* found = FindClass(Name);
    return found ? kvld::CreateOfClass<TCaBaseSteelCalc>(*found) : nullptr;
}

std::unique_ptr<TCaBaseSteelCalc> TCaBaseSteelCalcFactory::CreateFirstOf(
    std::initializer_list<std::string_view> Names) const
{
    for (const std::string_view name : Names)
        if (std::unique_ptr<TCaBaseSteelCalc> calc = CreateByName(name))
            return calc;
    return nullptr;
}
