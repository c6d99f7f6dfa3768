/*
 * Answers, for one condition name, the quantity, units and expression of whichever source the
 * result was made for. The factories store the name and a bare pointer; the getters ask that
 * source afresh at each call, so the source must outlive the result. The free functions work on a
 * list of such results: one joins them into a display text, the other finds one by name.
 */
#include "BusiModel/Statistics/unCaFarCompCaclResultItem.h"

#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Expression/unCaCompRemarkExpr.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldNumText.h"
#include "Platform/Core/kvldProps.h"

namespace {

using TItem = TCaFarCompCaclResultItem;

const kvld::TPropInfo kResultProps[] = {
    kvld::Prop<&TItem::GetCalcExpr>("CalcExpr"),
    kvld::Prop<&TItem::GetUnits>("Units"),
    kvld::Prop<&TItem::GetQty>("Qty"),
    kvld::Prop<&TItem::GetTotalQty>("TotalQty"),
    kvld::Prop<&TItem::GetCalcCorrect>("CalcCorrect"),
};

std::unique_ptr<TItem> NewResult(std::string_view CondName)
{
    auto result = kvld::MakeObject<TItem>();
    result->SetName(CondName);
    return result;
}

} // namespace

KVLD_DEFINE_CLASS(TCaFarCompCaclResultItem, TCaBaseItem, nullptr, kResultProps)

std::unique_ptr<TItem> TItem::ForSummary(std::string_view CondName, TCaCompSummary* Summary)
{
    auto result = NewResult(CondName);
    result->FCondName = CondName;
    result->FSummary = Summary;
    return result;
}

std::unique_ptr<TItem> TItem::ForFarSummary(std::string_view CondName, TCaFartherCompSummary* Summary)
{
    auto result = NewResult(CondName);
    result->FCondName = CondName;
    result->FFarSummary = Summary;
    return result;
}

std::unique_ptr<TItem> TItem::ForComponent(std::string_view CondName, TCaBaseComponent* Component)
{
    auto result = NewResult(CondName);
    result->FCondName = CondName;
    result->FComponent = Component;
    return result;
}

std::string TItem::GetTotalQty()
{
    // The sources are tried in a fixed order, so a component set later with SetComponent does not
    // override a summary. Without a source the text is empty.
    if (FSummary)
        return FSummary->GetCondQtyExpr(FCondName);
    if (FFarSummary)
        return FFarSummary->GetCondQtyText(FCondName);
    if (FComponent)
        return kvld::FloatToStr(FComponent->GetQtyValue(FCondName));
    return {};
}

std::string TItem::GetQty()
{
    // Only a component summary tells the numeric sum apart from the total; the other sources give
    // the same text for both.
    return FSummary ? FSummary->GetCondQtyValueText(FCondName) : GetTotalQty();
}

std::string TItem::GetUnits()
{
    if (FSummary)
        return FSummary->GetCondUnits(FCondName);
    if (FFarSummary)
        return FFarSummary->GetCondUnits(FCondName);
    if (FComponent)
        return FComponent->GetParamUnits(FCondName);
    return {};
}

std::string TItem::GetCalcExpr()
{
    if (FSummary)
        return FSummary->GetCondRemarkExpr(FCondName);
    if (!FComponent)
        return {};
    TCaCompRemarkExpr builder;
    builder.AddComponent(FComponent, FCondName);
    return builder.GetExprText();
}

namespace kvld {

// With results A of 2 m and B of 3 m the text is "A:2m / B:3m", or "B:3m / A:2m" with LastFirst,
// which puts later parts in front. A part holds at least its colon, so an empty text can only mean
// the first result.
std::string JoinResultQty(const TCaFarCompCaclResultList& Results, bool LastFirst)
{
    std::string text;
    for (const auto& result : Results) {
        std::string part = result->GetName() + ":" + result->GetTotalQty() + result->GetUnits();
        if (text.empty())
            text = std::move(part);
        else if (LastFirst)
            text = part + " / " + text;
        else
            text += " / " + part;
    }
    return text;
}

TCaFarCompCaclResultItem* FindResult(const TCaFarCompCaclResultList& Results, std::string_view Name)
{
    // The first match wins, and the pointer handed out stays owned by the list.
    for (const auto& result : Results)
        if (SameText(result->GetName(), Name))
            return result.get();
    return nullptr;
}

} // namespace kvld
