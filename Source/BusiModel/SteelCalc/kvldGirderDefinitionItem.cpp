#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"

#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelList.h"

namespace kvld {

TCaBaseSteel* AddGirderDefinitionBars(TObject* Items, std::string_view Code, const TGirderDefinitionBars& Bars,
                                      std::string_view EmptyPicture)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    TCaBaseSteel* item = list ? list->EntryAt(list->AddSteel(Code, Code, soSystem)) : nullptr;
    if (!item)
        return nullptr;
    item->SetSteelDiameter(Bars.Diameter);
    item->SetSteelRadical(Bars.Count);
    item->SetSteelLevel(Bars.Grade);
    if (item->GetSteelPicNum().empty())
        item->SetSteelPicNum(EmptyPicture);
    item->GetSteelParamList().SetParam("保护层", kDefinitionCover);
    return item;
}

bool FillGirderDefinitionItem(TObject* Items, std::string_view Code, const TGirderDefinitionBars& Bars,
                              std::string_view Formula, bool DiameterParam)
{
    TCaBaseSteel* item = AddGirderDefinitionBars(Items, Code, Bars, "2002");
    if (!item)
        return false;
    item->SetSteelFormula(Formula);
    if (DiameterParam)
        item->GetSteelParamList().SetParam("d", Bars.Diameter);
    return true;
}

} // namespace kvld
