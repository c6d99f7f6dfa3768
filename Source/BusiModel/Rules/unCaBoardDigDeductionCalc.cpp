#include "BusiModel/Rules/unCaBoardDigDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"
#include "Platform/Core/kvldAsciiCase.h"

KVLD_DEFINE_CLASS(TCaBoardDigDeductionCalc, TCaDigDeductionCalc, &kvld::NewOnHeap<TCaBoardDigDeductionCalc>, {})

namespace {

// The pillars whose section area the rule filters measure ("柱截面面积大于0.3m2").
bool IsMeasuredPillar(std::string_view SubClass)
{
    return kvld::SameText(SubClass, "砼柱") || kvld::SameText(SubClass, "端柱");
}

// Whether the slab keeps the neighbour's area. For a measured pillar the rule
// says which pillars the slab deducts (those over 0.3 m2 under the shipped
// rules), so the slab keeps the others; reading its "是" as "keep" would add
// back the large pillars and dig out the small ones, as no rule can name a
// pillar of 0.3 m2 or less. A pillar of unknown area and other neighbours are
// kept where the rule says "是".
template <class TList>
bool KeepsArea(TObject* Slab, std::string_view ResultType, double Area, std::string_view Item)
{
    const bool deducts = TList::IsRuleDeduct(Slab, ResultType, Area, Item);
    if (!IsMeasuredPillar(Item) || Area <= 0)
        return deducts;
    return TList::GetRule(Slab, ResultType) && !deducts;
}

} // namespace

void TCaBoardDigDeductionCalc::ClearResult()
{
    TCaDigDeductionCalc::ClearResult();
    auto* neighbour = AsIntf<kvld::IMediatorComponent>(FNeighbourComponent);
    const double area = neighbour ? neighbour->GetParamValue("柱断面面积") : 0;
    const std::string item = neighbour ? neighbour->GetCompSubClass() : std::string();
    FBillAddBack = KeepsArea<TCaQDRuleResultList>(FFloorComponent, "清单实体", area, item);
    FQuotaAddBack = KeepsArea<TCaDERuleResultList>(FFloorComponent, "定额实体", area, item);
}

void TCaBoardDigDeductionCalc::SetDeducted()
{
    TCaDigDeductionCalc::SetDeducted();
    if (!FBillAddBack && !FQuotaAddBack) {
        if (FNeighbourPolygons) {
            auto taken = std::make_unique<TCaMultiPolygonList>();
            taken->AddCopies(FNeighbourPolygons);
            FTakenForGood.push_back(std::move(taken));
        }
        return;
    }
    if (FRemoved->GetArea() == 0)
        return;
    auto pieces = std::make_unique<TCaMultiPolygonList>();
    pieces->AddCopies(FRemoved.get());
    FAddBacks.push_back({FNeighbourComponent, FBillAddBack, FQuotaAddBack, std::move(pieces)});
}

void TCaBoardDigDeductionCalc::FinishFloorItem()
{
    for (const TAddBack& addBack : FAddBacks) {
        for (const auto& taken : FTakenForGood)
            DeductDifference(*addBack.FPieces, *taken);
        AddBackLines(addBack, addBack.FPieces->GetArea());
    }
    ClearWorkLists();
    TCaDigDeductionCalc::FinishFloorItem();
}

void TCaBoardDigDeductionCalc::ClearWorkLists()
{
    FAddBacks.clear();
    FTakenForGood.clear();
}

void TCaBoardDigDeductionCalc::AddBackLines(const TAddBack& AddBack, double Area)
{
    auto* comp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    auto* results = AsIntf<kvld::IRuleResultComponent>(FFloorComponent);
    if (Area == 0 || !comp || !results)
        return;
    const auto addBack = [&](bool Wanted, std::string_view Type, TCaBaseRuleResultList* List) {
        if (!Wanted || !List || !comp->HasParam(Type))
            return;
        std::unique_ptr<TCaRuleItem> line = List->CreateItem();
        if (line->FillBoardDigLine(FFloorComponent, AddBack.FNeighbour, Type, Area) != 0
            || line->GetDeductionResult() == "0")
            return;
        line->SetIsSelected(true);
        List->AddItem(line.release());
    };
    addBack(AddBack.FBill, "清单实体", results->GetQDRuleResultList());
    addBack(AddBack.FQuota, "定额实体", results->GetDERuleResultList());
}
