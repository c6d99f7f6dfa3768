#include "BusiModel/Rules/unCaBoardDigDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Geometry/unCaMultiPolygon.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "BusiModel/Rules/kvldRuleLineModelIntf.h"
#include "BusiModel/Rules/unCaRuleItem.h"
#include "BusiModel/Rules/unCaRuleResultList.h"

KVLD_DEFINE_CLASS(TCaBoardDigDeductionCalc, TCaDigDeductionCalc, &kvld::NewOnHeap<TCaBoardDigDeductionCalc>, {})

void TCaBoardDigDeductionCalc::ClearResult()
{
    TCaDigDeductionCalc::ClearResult();
    auto* neighbour = AsIntf<kvld::IMediatorComponent>(FNeighbourComponent);
    const double area = neighbour ? neighbour->GetParamValue("柱断面面积") : 0;
    const std::string item = neighbour ? neighbour->GetCompSubClass() : std::string();
    FBillAddBack = TCaQDRuleResultList::IsRuleDeduct(FFloorComponent, "清单实体", area, item);
    FQuotaAddBack = TCaDERuleResultList::IsRuleDeduct(FFloorComponent, "定额实体", area, item);
}

void TCaBoardDigDeductionCalc::SetDeducted()
{
    TCaDigDeductionCalc::SetDeducted();
    const double area = FRemoved->GetArea();
    auto* comp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    auto* results = AsIntf<kvld::IRuleResultComponent>(FFloorComponent);
    if (area == 0 || !comp || !results)
        return;
    const auto addBack = [&](bool Wanted, std::string_view Type, TCaBaseRuleResultList* List) {
        if (!Wanted || !List || !comp->HasParam(Type))
            return;
        std::unique_ptr<TCaRuleItem> line = List->CreateItem();
        if (line->FillBoardDigLine(FFloorComponent, FNeighbourComponent, Type, area) != 0
            || line->GetDeductionResult() == "0")
            return;
        line->SetIsSelected(true);
        List->AddItem(line.release());
    };
    addBack(FBillAddBack, "清单实体", results->GetQDRuleResultList());
    addBack(FQuotaAddBack, "定额实体", results->GetDERuleResultList());
}
