#include "BusiModel/SteelCalcKinds/kvldModelSteelItems.h"

#include "BusiModel/Steel/unCaBaseSteel.h"
#include "BusiModel/Steel/unCaCompSteelList.h"
#include "BusiModel/SteelCalc/kvldGirderDefinitionItem.h"
#include "Platform/Core/kvldNumText.h"

namespace kvld {

namespace {

constexpr std::string_view kPillarLength = "[构件!柱高]*1000-[bhc]";

// A spacing in the general number format; a text that is no number stays.
std::string SpacingText(std::string_view Text)
{
    double value = 0;
    return TryStrToFloat(Text, value) ? FloatToStr(value) : std::string(Text);
}

template <class TFill> bool FillItemsOfType(TObject* Items, TSingleSteelType Type, TFill Fill)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    if (!list)
        return false;
    bool filled = false;
    for (int i = 0; i < list->GetCount(); ++i) {
        TCaBaseSteel* item = list->EntryAt(i);
        if (item && item->GetSteelType() == Type && Fill(*item))
            filled = true;
    }
    return filled;
}

} // namespace

TModelHoopNotation CutModelHoopNotation(std::string_view Text)
{
    TModelHoopNotation cut;
    if (Text.empty())
        return cut;
    cut.Grade = std::string(Text.substr(0, 1));
    const std::size_t at = Text.find('@');
    cut.Diameter = std::string(Text.substr(1, at == std::string_view::npos ? std::string_view::npos : at - 1));
    if (at == std::string_view::npos)
        return cut;
    const std::string_view spacings = Text.substr(at + 1);
    const std::size_t slash = spacings.find('/');
    cut.Dense = SpacingText(spacings.substr(0, slash));
    cut.Normal = SpacingText(slash == std::string_view::npos ? spacings : spacings.substr(slash + 1));
    return cut;
}

void EnsureModelLongItem(TObject* Items, std::string_view Code)
{
    auto* list = dynamic_cast<TCaBaseSteelList*>(Items);
    if (!list || Code.empty())
        return;
    for (int i = 0; i < list->GetCount(); ++i)
        if (const TCaBaseSteel* item = list->EntryAt(i); item && item->GetSteelType() == sstLong)
            return;
    list->AddSteel(Code, Code, soSystem);
}

bool FillModelLongItems(TObject* Items, std::string_view Count, std::string_view Grade, std::string_view Diameter)
{
    return FillItemsOfType(Items, sstLong, [&](TCaBaseSteel& Item) {
        Item.SetSteelDiameter(Diameter);
        Item.SetSteelRadical(Count);
        Item.SetSteelLevel(Grade);
        if (Item.GetSteelPicNum().empty())
            Item.SetSteelPicNum("0001");
        Item.SetSteelFormula(kPillarLength);
        Item.GetSteelParamList().SetParam("保护层", kDefinitionCover);
        return true;
    });
}

bool FillModelHoopItems(TObject* Items, const TModelHoopNotation& Hoop)
{
    return FillItemsOfType(Items, sstHoop, [&](TCaBaseSteel& Item) {
        if (Item.GetSteelOwner() == soOther && Item.GetSteelInfo().find('@') == std::string::npos)
            return false;
        Item.SetSteelDiameter(Hoop.Diameter);
        Item.SetSteelLevel(Hoop.Grade);
        Item.SetSteelMin(kvld::StrToFloatDef(Hoop.Dense, 0));
        Item.SetSteelMax(kvld::StrToFloatDef(Hoop.Normal, 0));
        Item.SetSteelRadical("[构件!柱高]*1000/" + Hoop.Dense + "+[构件!柱高]*1000*2/" + Hoop.Normal);
        return true;
    });
}

} // namespace kvld
