/*
 * Makes steel summary conditions from class names, through one shared registry that is built on
 * the first call of GetCompSteelSummaryCondFactory and already knows the default class.
 */
#include "BusiModel/Statistics/unCaCompSteelSummaryCondFactory.h"

#include "BusiModel/Statistics/unCaCompSteelSummaryCond.h"
#include "Platform/Core/kvldAsciiCase.h"

TCaCompSteelSummaryCondFactory::TCaCompSteelSummaryCondFactory() { Register(TCaDefaultSteelSumCond::StaticClassInfo()); }

std::string TCaCompSteelSummaryCondFactory::NormalizeName(std::string_view Name) { return kvld::UpperCase(Name); }

TCaBaseSteelSumCond* TCaCompSteelSummaryCondFactory::CreateByName(std::string_view ClassName) const
{
    const kvld::TClassInfo* info = FindClass(ClassName);
    // Abstract classes carry no factory, so a registered one still yields nullptr.
    TObject* made = info && info->FFactory ? info->FFactory() : nullptr;
    auto* cond = dynamic_cast<TCaBaseSteelSumCond*>(made);
    // An object of an unrelated class is freed here, since the caller receives only nullptr.
    if (made && !cond)
        delete made;
    return cond;
}

TCaCompSteelSummaryCondFactory& GetCompSteelSummaryCondFactory()
{
    static TCaCompSteelSummaryCondFactory factory;
    return factory;
}
