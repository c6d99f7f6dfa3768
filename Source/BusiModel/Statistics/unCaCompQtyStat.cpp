#include "BusiModel/Statistics/unCaCompQtyStat.h"

#include "BusiModel/Foundation/unCaRoundToDigit.h"
#include "BusiModel/Statistics/unCaFartherCompSummary.h"
#include "BusiModel/Statistics/unCaStatItem.h"
#include "Platform/Core/kvldProps.h"

namespace {

const kvld::TPropInfo kCompQtyStatProps[] = {
    kvld::Prop<&TCaCompQtyStat::GetSumCode, &TCaCompQtyStat::SetSumCode>("SumCode"),
    kvld::Prop<&TCaCompQtyStat::GetQty>("Qty"),
    kvld::Prop<&TCaCompQtyStat::GetUnitCoef, &TCaCompQtyStat::SetUnitCoef>("UnitCoef"),
};

} // namespace

KVLD_DEFINE_CLASS(TCaCompQtyStat, TCaBaseItemNotify, kvld::NewModelObject<TCaCompQtyStat>, kCompQtyStatProps)

TCaCompQtyStat::TCaCompQtyStat()
{
    FAdjCoef.SetOwner(this);
    FAdjCoef.SetExpr("1");
    FAdjCoef.Calculate(nullptr, {});
}

std::string TCaCompQtyStat::GetOwnIDPath() const { return GetIDValue() != 0 ? GetIDPath() : std::string(); }

void TCaCompQtyStat::PushValue(double Value)
{
    const std::string path = GetOwnIDPath();
    if (FItem && !path.empty())
        FItem->SetStatValue(path, {}, Value);
}

void TCaCompQtyStat::LinkItem(TCaStatItem* Item)
{
    if (Item == FItem)
        return;
    if (TCaStatItem* old = FItem) {
        FItemPath = std::string_view();
        FItem = nullptr;
        old->RemoveStatPath(GetOwnIDPath());
    }
    FItem = Item;
    if (!Item) {
        FItemPath = std::string_view();
        return;
    }
    const std::string path = Item->GetIDPathInItemList();
    if (path.empty())
        return;
    FItemPath = path;
    PushValue(GetQty());
}

TCaFartherCompSummary* TCaCompQtyStat::GetFarSummary() const
{
    for (const TCaBaseItem* item = this; item; item = kvld::BaseItemOf(item->GetOwner()))
        if (auto* summary = dynamic_cast<TCaFartherCompSummary*>(item->GetOwner()))
            return summary;
    return nullptr;
}

double TCaCompQtyStat::GetQty()
{
    if (FItem && FItem->GetCaStatType() == cstManual)
        return 1;
    return RoundToDigit(CoefQty(GetFarSummary()), -6);
}

double TCaCompQtyStat::CoefQty(TCaFartherCompSummary* Summary)
{
    double value = Summary ? Summary->GetCondQtyValue(GetSumCode()) : 0;
    value *= FAdjCoef.GetValue().AsDouble();
    const int unitCoef = GetUnitCoef();
    if (unitCoef != 1 && unitCoef != 0)
        value /= unitCoef;
    return value;
}

std::string TCaCompQtyStat::GetCompSpec() const
{
    TCaFartherCompSummary* summary = GetFarSummary();
    return summary ? summary->GetCompSpec() : std::string();
}

double TCaCompQtyStat::GetQtyOfSpec(std::string_view Spec)
{
    TCaFartherCompSummary* summary = GetFarSummary();
    const bool ofSpec = summary && (Spec.empty() || summary->GetCompSpec() == Spec);
    // The summaries do not yet know their conditions' units: no unit rule.
    return RoundToDigit(CoefQty(ofSpec ? summary : nullptr), static_cast<std::int8_t>(GetPrecision("QTY", {})));
}

bool TCaCompQtyStat::HasSpec(std::string_view Spec) const { return !Spec.empty() && GetCompSpec() == Spec; }

int TCaCompQtyStat::GetUnitCoef() const
{
    return FItem && FItem->GetUnitCoef() > 0 ? FItem->GetUnitCoef() : 1;
}

void TCaCompQtyStat::SetUnitCoef(int Value)
{
    if (FItem)
        FItem->SetUnitCoef(Value <= 0 ? 1 : Value);
}

int TCaCompQtyStat::GetUnitCoefFromUnits(std::string_view Units) const
{
    return Units.empty() || !GetFarSummary() ? 1 : -1;
}

void TCaCompQtyStat::ApplyUnitText(std::string_view Units)
{
    if (const int coef = GetUnitCoefFromUnits(Units); coef > 0)
        SetUnitCoef(coef);
}

void TCaCompQtyStat::BeforeRemove(TObject* Sender)
{
    TCaBaseItemNotify::BeforeRemove(Sender);
    LinkItem(nullptr);
}
