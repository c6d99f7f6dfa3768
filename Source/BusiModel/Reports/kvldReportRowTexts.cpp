/*
 * Small stateless helpers that read a component or a row handed to them and answer a text, or fill
 * a variant for the field "Expanded".
 */
#include "BusiModel/Reports/kvldReportRowTexts.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "Platform/Core/kvldAsciiCase.h"

namespace kvld {

std::string DigitizerTypeText(int TypeCode)
{
    switch (TypeCode) {
    case 1:
        return "点";
    case 2:
        return "线";
    case 3:
        return "线段";
    case 4:
        return "面";
    default:
        return {};
    }
}

std::string QtyParamUnits(TCaBaseComponent& Component)
{
    const TCaCompParamList* params = Component.GetParamList();
    const TCaCompParam* param = params ? params->FindParamByCode("工程量") : nullptr;
    return param ? param->GetUnits() : std::string();
}

bool AnswerExpanded(const TCaBaseItem& Row, std::string_view Name, TVariant& Value)
{
    if (!SameText(Name, "Expanded"))
        return false;
    // GetExpanded is virtual, so a row class that overrides it answers for itself. For other names
    // Value is left untouched.
    Value = TVariant(Row.GetExpanded());
    return true;
}

} // namespace kvld
