#include "BusiModel/SteelCalc/kvldDefinitionHoops.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Steel/kvldGirderText.h"
#include "BusiModel/Steel/kvldSteelSettingCase.h"
#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaBaseSteelAnalysis.h"
#include "BusiModel/Steel/unCaSteelCalcSettingParam.h"
#include "BusiModel/SteelCalc/kvldGirderSpanRules.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

std::string OwnerSeismicGrade(TObject* Items)
{
    auto* list = dynamic_cast<TCaBaseItem*>(Items);
    auto* owner = list ? dynamic_cast<TCaBaseComponent*>(list->GetOwner()) : nullptr;
    std::string grade;
    if (owner)
        owner->GetVariableText("抗震等级", grade);
    return grade;
}

TDefinitionHoopZones DefinitionHoopZones(TObject* Items, std::string_view NoGradeELength)
{
    TDefinitionHoopZones zones;
    zones.ELength = NoGradeELength;
    if (const std::string grade = OwnerSeismicGrade(Items); !grade.empty()) {
        const TCaSteelCalcSettingParam* dense = FindSteelCalcSetting("箍筋加密长度");
        const std::string length = dense ? dense->GetOptionValue(grade == "一级抗震" ? 0 : 1) : std::string();
        zones.ELength = ReplaceAllText(ReplaceAllText(length, "max", "_max"), "h", "[构件!H]");
        zones.NELength = "[构件!梁长]*1000-2*" + zones.ELength;
    }
    zones.CountMethod = CalcSettingByCode("框架梁箍筋、拉筋根数计算方式");
    return zones;
}

void FillDefinitionHoop(TCaBaseSteel& Item, const TDefinitionHoop& Hoop, const TDefinitionHoopZones& Zones)
{
    Item.SetSteelDiameter(Hoop.Diameter);
    Item.SetSteelLevel(Hoop.Grade);
    Item.SetSteelMin(kvld::StrToFloatDef(Hoop.MinSpacing, 0));
    Item.SetSteelMax(kvld::StrToFloatDef(Hoop.MaxSpacing, 0));
    auto& params = Item.GetSteelParamList();
    params.SetParam("保护层", kDefinitionCover);
    params.SetParam("ELength", Zones.ELength);
    params.SetParam("NELength", Zones.NELength);
    Item.SetSteelRadical(TCaBaseSteelAnalysis::WrapRounding(Zones.CountMethod, Hoop.Count));
}

} // namespace kvld
