#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"

#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelList.h"

namespace kvld {

bool FillGirderDefinitionItem(TObject* Items, std::string_view Code, const TGirderDefinitionBars& Bars,
                              std::string_view Formula, bool DiameterParam)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    if (!list)
        return false;
    TCaBaseSteel* item = list->EntryAt(list->AddSteel(Code, Code, soSystem));
    if (!item)
        return false;
    item->SetSteelDiameter(Bars.Diameter);
    item->SetSteelRadical(Bars.Count);
    item->SetSteelLevel(Bars.Grade);
    if (item->GetSteelPicNum().empty())
        item->SetSteelPicNum("2002");
    item->SetSteelFormula(Formula);
    item->GetSteelParamList().SetParam("保护层", "[构件!保护层厚度]");
    if (DiameterParam)
        item->GetSteelParamList().SetParam("d", Bars.Diameter);
    return true;
}

} // namespace kvld
