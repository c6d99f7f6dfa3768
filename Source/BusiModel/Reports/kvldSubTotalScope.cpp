#include "BusiModel/Reports/kvldSubTotalScope.h"

#include "BusiModel/Reports/kvldSubTotalReads.h"
#include "BusiModel/Components/unCaBaseComponent.h"
#include "BusiModel/Expression/unCaCompRemarkExpr.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Statistics/unCaCompSummary.h"
#include "BusiModel/Statistics/unCaFilterCond.h"
#include "Platform/Core/kvldNumText.h"

#include <algorithm>
#include <cstdint>

namespace kvld {

namespace {

constexpr std::string_view kErrorText = "错误";

// A component's quantity text, from what the tree has read when it keeps it.
void ReadQtyText(TSubTotalReads* Reads, TCaBaseComponent& Component, std::string_view QtyName,
                 std::int32_t& Precision, std::string& Text)
{
    if (const TSubTotalReads::TQuantity* read = Reads ? Reads->Quantity(Component, QtyName, false) : nullptr) {
        Precision = read->Precision;
        Text = read->Text;
        return;
    }
    Component.GetQtyText(QtyName, Precision, Text);
}

} // namespace

bool TSubTotalScope::Counts(TCaBaseComponent& Component) const
{
    if (OtherFloor)
        return !Floor && Component.GetFloorName().empty();
    return !Floor || Component.GetFloorName() == Floor->GetName();
}

std::vector<TCaBaseComponent*> TSubTotalScope::Components() const
{
    std::vector<TCaBaseComponent*> components;
    if (!Summary)
        return components;
    if (const std::vector<TSubTotalReads::TRelated>* related = Reads ? Reads->Related(*Summary) : nullptr) {
        const std::string floorName = Floor ? Floor->GetName() : std::string();
        for (const TSubTotalReads::TRelated& entry : *related)
            if (OtherFloor ? !Floor && entry.FloorName.empty() : !Floor || entry.FloorName == floorName)
                components.push_back(entry.Component);
        return components;
    }
    for (int i = 0; i < Summary->CountRelatedComps(); ++i)
        if (TCaBaseComponent* component = Summary->GetRelatedComp(i); component && Counts(*component))
            components.push_back(component);
    return components;
}

bool TSubTotalScope::HasFilteredComponent(const TFilterCondList& Filter) const
{
    const std::vector<TCaBaseComponent*> components = Components();
    return std::any_of(components.begin(), components.end(),
                       [&](TCaBaseComponent* Component) { return Filter.MatchesComponent(Component); });
}

namespace {

// The sum of the components' quantity texts, rounded to the precision the
// last one reported.
std::string TotalOf(const std::vector<TCaBaseComponent*>& Components, std::string_view QtyName,
                    TSubTotalReads* Reads)
{
    double sum = 0;
    std::int32_t precision = 0;
    for (TCaBaseComponent* component : Components) {
        std::string text;
        ReadQtyText(Reads, *component, QtyName, precision, text);
        double value = 0;
        if (text != kErrorText && TryStrToFloat(text, value))
            sum += value;
    }
    return FloatToStr(sum == 0 ? 0 : RoundToDigit(sum, static_cast<std::int8_t>(precision)));
}

} // namespace

std::string TSubTotalScope::TotalQty(std::string_view QtyName) const
{
    if (!Summary)
        return {};
    if (IsScaffoldingBillEntity(QtyName))
        return "1";
    return TotalOf(Components(), QtyName, Reads);
}

std::string TSubTotalScope::Qty(std::string_view QtyName) const
{
    if (!Summary)
        return {};
    // The components are found once for the total and its floor count.
    const std::vector<TCaBaseComponent*> components = Components();
    const std::string total = IsScaffoldingBillEntity(QtyName) ? std::string("1") : TotalOf(components, QtyName, Reads);
    const int floors = components.empty() ? 1 : components.back()->GetFloorNum();
    double value = 0;
    TryStrToFloat(total, value);
    return FloatToStr(floors == 0 ? value : value / floors);
}

std::string TSubTotalScope::Units(std::string_view QtyName) const
{
    const std::vector<TCaBaseComponent*> components = Components();
    return components.empty() ? std::string() : components.back()->GetParamUnits(QtyName);
}

std::string TSubTotalScope::CalcExpr(std::string_view QtyName, TCaCompRemarkExpr& Builder) const
{
    if (!Summary)
        return {};
    Builder.Reset();
    const bool scaffolding = IsScaffoldingBillEntity(QtyName);
    for (TCaBaseComponent* component : Components()) {
        const TSubTotalReads::TQuantity* read =
            Reads && !scaffolding ? Reads->Quantity(*component, QtyName, true) : nullptr;
        if (read)
            Builder.AddQuantity(read->Expr, read->Text, read->FloorNum);
        else
            Builder.AddComponent(component, QtyName);
    }
    return scaffolding ? std::string("1") : Builder.GetExprText();
}

} // namespace kvld
