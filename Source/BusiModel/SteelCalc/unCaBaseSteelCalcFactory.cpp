#include "BusiModel/SteelCalc/unCaBaseSteelCalcFactory.h"

#include "BusiModel/Rules/kvldCalcClassTable.h"
#include "Platform/Core/kvldErrors.h"

int TCaBaseSteelCalcFactory::RegisterClass(const kvld::TClassInfo& CalcClass)
{
    kvld::Assert(CalcClass.InheritsFrom(TCaBaseSteelCalc::StaticClassInfo()) && CalcClass.FFactory,
                 "钢筋计算器工厂登记的类必须是TCaBaseSteelCalc!");
    return FClasses.Insert(CalcClass);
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
