#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"

#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "Platform/Core/kvldNumText.h"

#include <initializer_list>
#include <string>

namespace kvld {

namespace {

constexpr std::string_view kBeamLength = "[构件!梁长]*1000";

TCaBaseSteel* FirstItemOf(const TCaBaseSteelList& Items, std::initializer_list<std::string_view> Codes)
{
    for (std::string_view code : Codes)
        if (TCaBaseSteel* item = Items.FindSteelByCode(code))
            return item;
    return nullptr;
}

} // namespace

TCaBaseSteel* AddGirderDefinitionBars(TObject* Items, std::string_view Code, const TGirderDefinitionBars& Bars,
                                      std::string_view EmptyPicture, std::string_view OrgCode)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    TCaBaseSteel* item =
        list ? list->EntryAt(list->AddSteel(Code, OrgCode.empty() ? Code : OrgCode, soSystem)) : nullptr;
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

TCaBaseSteel* FillDefinitionTie(TCaBaseSteelList& Items, std::string_view Grade, std::string_view Diameter)
{
    TCaBaseSteel* hoop = FirstItemOf(Items, {"箍筋", "外侧箍筋"});
    if (!FirstItemOf(Items, {"侧面构造筋", "侧面受扭筋", "侧面纵筋"}) || !hoop)
        return nullptr;
    TCaBaseSteel* tie = Items.EntryAt(Items.AddSteel("拉筋", "拉筋", soSystem));
    if (!tie)
        return nullptr;
    const double dense = hoop->GetSteelMin() * 2;
    const double normal = hoop->GetSteelMax() * 2;
    tie->SetSteelDiameter(Diameter);
    tie->SetSteelLevel(Grade);
    tie->SetSteelMin(dense);
    tie->SetSteelMax(normal);
    if (tie->GetSteelPicNum().empty())
        tie->SetSteelPicNum("2002");
    tie->SetSteelBelong("箍筋");
    const std::string length(kBeamLength);
    tie->SetSteelRadical(length + "/" + FloatToStr(dense) + "+" + length + "*2/" + FloatToStr(normal));
    tie->SetSteelFormula(length + "-" + std::string(kDefinitionCover));
    tie->GetSteelParamList().SetParam("保护层", kDefinitionCover);
    return tie;
}

} // namespace kvld
