#include "BusiModel/Rules/unCaPillarDigDeductionCalc.h"

#include "BusiModel/Foundation/unCaBaseItem.h"
#include "BusiModel/Rules/kvldBreakModelIntf.h"
#include "BusiModel/Rules/kvldMediatorModelIntf.h"
#include "Platform/Core/kvldNumText.h"

KVLD_DEFINE_CLASS(TCaPillarDigDeductionCalc, TCaDigDeductionCalc, &kvld::NewOnHeap<TCaPillarDigDeductionCalc>, {})

namespace {
constexpr std::string_view kPerimeter = "柱断面周长";
} // namespace

void TCaPillarDigDeductionCalc::BeforeFloors()
{
    TCaDigDeductionCalc::BeforeFloors();
    auto* sheet = AsIntf<kvld::IMediatorSheetComponent>(FPrjComponent);
    if (!sheet)
        return;
    for (int i = 0; i < sheet->GetFloorComponentCount(); ++i) {
        auto* floor = AsIntf<kvld::IMediatorComponent>(sheet->GetFloorComponent(i));
        if (floor && floor->HasParam(kPerimeter))
            floor->SetParamExpr(kPerimeter, "[总线长]/1000");
    }
}

void TCaPillarDigDeductionCalc::ClearResult()
{
    TCaDigDeductionCalc::ClearResult();
    auto* comp = AsIntf<kvld::IMediatorComponent>(FFloorComponent);
    auto* shape = AsIntf<kvld::IBreakShape>(FShape);
    if (!FPartialHeight || !comp || !shape || !comp->HasParam(kPerimeter))
        return;
    comp->SetParamExpr(kPerimeter, kvld::FloatToStr(shape->GetCentreLineLength() / 1000));
    comp->CalcParam(kPerimeter);
}
